#pragma once

// The panel that covers the screen while the character pack is looked up and
// loaded; the application gives the pack loader its scene node behind this.
class LoadingPanel {
public:
    virtual ~LoadingPanel() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};
