#pragma once

#include "app/Application.h"
#include "fuzz/FuzzTarget.h"

/// The save file: read, written back, and shown on the panels of a running game.
class SaveTarget : public FuzzTarget {
public:
    SaveTarget(const engine::Path& packageFile, const engine::Path& dataFolder);

    std::vector<std::string> Seeds() const override;
    bool Run(std::string_view bytes) override;

private:
    void ShowPanels();

    Application application_;
};
