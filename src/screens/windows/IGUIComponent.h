#pragma once

enum class ComponentNotifyType { None = 0, StartShow = 1, StartHide = 2, EndShow = 3, EndHide = 4 };

/// A component inside a window that is told when the window starts and ends showing and hiding.
class IGUIComponent {
public:
    virtual ~IGUIComponent() = default;
    virtual void ChangeGUIComponentState(ComponentNotifyType componentNotifyType) = 0;
};
