#pragma once

#include <string>
#include <vector>

#include "support/Phone.h"

/// What a returning user has made and chosen, as the data folder holds it.
struct Belongings {
    std::vector<std::string> slimes;
    std::vector<std::string> favourites;
    /// The stored answer to the analytics question; -1 for none.
    int consent = -1;

    bool operator==(const Belongings&) const = default;

    /// A run that makes a slime, marks two toys as favourites and refuses analytics.
    static Belongings Make(Phone& phone);
    /// Read from the files as a later run would, the profile deciphered with the password beside it.
    static Belongings Of(const Phone& phone);
};

/// Runs a start to the home screen, declining analytics again if the app asks. False when the app shows something
/// else for good, as the onboarding of a user whom it does not know.
bool ArriveHome(Drive& app);

void PrintTo(const Belongings& belongings, std::ostream* out);
