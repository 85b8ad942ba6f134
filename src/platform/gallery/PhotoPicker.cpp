/*
 * Shows a folder's pictures as a scrolling grid on a system sheet and answers with one path. The
 * worker lists the folder, ShowPhotos turns the result into a number of rows, and FillRow fills
 * each row the list asks for. Filling a row starts the decoding of thumbnails it lacks, and a
 * finished one refills the rows, which then find it in the map. Thumbnails and taps know a photo
 * by its index in `photos`, so they fit only the list they were made for.
 */
#include "platform/gallery/PhotoPicker.h"

#include <filesystem>

#include "engine/text/Localization.h"
#include "engine/ui/Mask.h"
#include "platform/gallery/Photo.h"
#include "platform/sheets/SystemSheet.h"
#include "theme/Kit.h"

namespace Platform {
namespace {

using namespace Theme;

constexpr float SHEET_HEIGHT = 1816;
constexpr float HEADER_HEIGHT = 208;
constexpr float SMALLEST_TILE = 250;
constexpr int THUMBNAIL_PIXELS = 384;
// The photos get about 1816 - 208 = 1608 of height and a row is at least 250 high, so no more than
// eight rows are even partly in view. With fewer kept than in view, filling one row would drop
// another's thumbnails and decode them again.
constexpr int KEPT_ROWS = 10;  ///< On each side of the last one filled: more than fit the sheet.

// Starts hidden, so that nothing is said while the folder is still being listed.
Node<Engine::LinearLayoutGroup> EmptyNote(SceneObject& area, const std::string& folder) {
    auto note = Column(area, "NoPhotos").FillWidth(MARGIN * 2).Spacing(TILE_GAP).Hidden();
    const DialogWords words = DialogHead(note, Icon::Gallery, "System/no_photos", "System/no_photos_folder");
    if (!folder.empty()) words.message.SetText(Engine::Localization::Format("System/no_photos_hint", folder));
    return note;
}

}  // namespace

void PhotoPicker::Present(const std::string& folder, Engine::Worker& decoder,
                          Engine::Callback<const std::string&> picked) {
    SystemSheet::Present("PhotoPicker", [&](SystemSheet& sheet, SceneObject& screen) {
        auto body = Sheet(screen, "Sheet", SHEET_HEIGHT);
        auto header = Theme::Row(body, "Header").FillWidth(MARGIN).Height(HEADER_HEIGHT).Top().Spacing(GUTTER);
        Label(header, "Title", Headline(), "System/choose_photo").Grow();
        auto closeButton = IconButton(header, "PickerCloseButton", Icon::Close, TINT_BUTTON);

        auto area = Box(body, "Photos");
        SetUpScrollView(area.Add<Engine::ScrollRect>(), Engine::VERTICAL);
        area.FillWidth().FillHeight(HEADER_HEIGHT, 0).Add<Engine::Mask>();

        auto& picker = area.Add<PhotoPicker>();
        // The last tile of a row needs no gap after it, hence the extra GUTTER. A width of 1100
        // gives int(4.4) = 4 columns, 275 apart.
        const float width = ScreenWidth() - 2 * MARGIN + GUTTER;
        picker.columns = int(width / SMALLEST_TILE);
        picker.rowHeight = width / float(picker.columns);
        picker.rowTemplate = [&picker](SceneObject& content) -> SceneObject& { return picker.BuildRow(content); };
        picker.decoder = &decoder;
        picker.emptyNote = EmptyNote(body, folder);
        // Dismiss only starts the fade, so the picker and the path it passes by reference still
        // exist when `picked` runs.
        picker.choose = {&sheet, [&sheet, picked](const std::string& path) {
                             sheet.Dismiss();
                             picked(path);
                         }};
        closeButton->onClick.Add(&picker, [&picker] { picker.choose.CallOnce(""); });
        decoder.Run(
            &picker, [folder] { return Photo::List(folder); },
            [&picker](std::vector<std::string> found) { picker.ShowPhotos(std::move(found)); });
    });
}

SceneObject& PhotoPicker::BuildRow(SceneObject& content) {
    auto row = Box(content, "PhotoRow").FillWidth(MARGIN);
    for (int column = 0; column < columns; ++column) {
        auto tile = Tile(row, "Photo").Size(rowHeight - GUTTER).Left(float(column) * rowHeight).CenterPivot();
        tile.Round(CHIP_RADIUS).Blocking().Add<Engine::Button>();
        // FillRow finds this glyph as the tile's first child, and the tile by its place in the
        // row.
        Glyph(tile, "Unreadable", Icon::Info, IDLE);
    }
    return row;
}

void PhotoPicker::ShowPhotos(std::vector<std::string> found) {
    photos = std::move(found);
    emptyNote->SetActive(photos.empty());
    // Rounds up, so a last row may be partly filled: 9 photos in 4 columns make (9 + 3) / 4 = 3
    // rows, and none make 0.
    SetCount((int(photos.size()) + columns - 1) / columns);
}

void PhotoPicker::FillRow(SceneObject& row, int index) {
    ForgetThumbnailsFarFrom(index * columns);
    for (int column = 0; column < columns; ++column) {
        const int photo = index * columns + column;
        SceneObject& tile = *row.Children()[column];
        tile.SetActive(photo < int(photos.size()));
        if (!tile.ActiveSelf()) continue;

        const Thumbnail& thumbnail = ThumbnailOf(photo);
        tile.name = std::filesystem::path(photos[photo]).filename();
        tile.Get<Engine::Image>()->SetSprite(thumbnail.sprite);
        // Without a sprite the tile is a plain DIVIDER patch. `decoded` tells a file that failed,
        // which gets the glyph, from one still waiting.
        tile.Get<Engine::Image>()->SetColor(thumbnail.sprite ? WHITE : DIVIDER);
        tile.Children().front()->SetActive(thumbnail.decoded && !thumbnail.sprite);
        Engine::Event<>& click = tile.Get<Engine::Button>()->onClick;
        // A row is filled more than once, and an earlier handler would answer with the photo it
        // showed then.
        click.Clear();
        click.Add(this, [this, photo] { choose.CallOnce(photos[photo]); });
    }
}

const PhotoPicker::Thumbnail& PhotoPicker::ThumbnailOf(int photo) {
    // The entry exists before its decoding starts, so refills in the meantime, or after a failure,
    // do not queue the file again.
    const auto [entry, isNew] = thumbnails.try_emplace(photo);
    Thumbnail& thumbnail = entry->second;
    if (!isNew) return thumbnail;

    const auto decode = [path = photos[photo]] {
        auto picture = Photo::Load(path, THUMBNAIL_PIXELS);
        return picture ? Engine::Sprite::Of(std::make_shared<Engine::Texture>(std::move(*picture))) : nullptr;
    };
    // The reference holds because std::map leaves its other entries in place when one is added or
    // erased.
    decoder->Run(&thumbnail.wanted, decode, [this, &thumbnail](std::shared_ptr<Engine::Sprite> sprite) {
        thumbnail.decoded = true;
        thumbnail.sprite = std::move(sprite);
        Refill();
    });
    return thumbnail;
}

// Row 12 of 4 columns starts at photo 48, so photos 8 to 88 keep their thumbnails.
void PhotoPicker::ForgetThumbnailsFarFrom(int photo) {
    std::erase_if(thumbnails, [&](const auto& entry) { return std::abs(entry.first - photo) > KEPT_ROWS * columns; });
}

}  // namespace Platform
