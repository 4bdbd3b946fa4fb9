/*
 * Turns the command line into PreviewOptions, has DrawPreview make the sheet and saves it as a
 * PNG. Options that are left out keep the defaults set in PreviewOptions. A failure while drawing
 * or saving is logged and gives exit code 1.
 */
#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "preview/Preview.h"

int main(int argc, char** argv) {
    PreviewOptions options;
    std::string output = "preview.png";
    std::vector<int> size;

    CLI::App app("Draws templates, models, a scene or layouts straight from the content folder.");
    // Of subjects, scene and layouts, at least one and at most two kinds must be given; a scene
    // with layouts passes, all three together do not.
    auto* what = app.add_option_group("What to draw")->require_option(1, 2);
    what->add_option("subjects", options.subjects, "Templates or models; * and ? match several");
    what->add_option("--scene", options.scene, "A scene, through its own camera");
    what->add_option("--layout", options.layouts, "Layouts, each over the scene if there is one")
        ->delimiter(',');
    app.add_option("--set", options.edits,
                   "Path=value: a text, a sprite, a fill, on, off, or a list's Cell*count");
    app.add_flag("--chinese", options.chinese, "Captions in Chinese");
    app.add_option("-o,--output", output, "The PNG to write")->capture_default_str();
    app.add_option("--content", options.content, "The content folder")->capture_default_str();
    app.add_option("--size", size, "Pixels of one cell, as in 400 or 540x960")
        ->delimiter('x')
        ->check(CLI::Range(16, 4096));
    app.add_option("--columns", options.columns, "Cells to a row")->check(CLI::PositiveNumber);
    app.add_option("--yaw", options.yaws, "Degrees turned from facing the camera, as in 0,90,180")
        ->delimiter(',');
    app.add_option("--pitch", options.pitch, "Degrees that the camera looks down")->capture_default_str();
    app.add_option("--span", options.span, "Units across a cell, in place of fitting each subject");
    app.add_option("--time", options.times, "Seconds to run first; several give a strip")->delimiter(',');
    app.add_option("--clip", options.clip, "A clip for each subject to play, shown as a strip");
    // Returns from main by itself on a parsing error or after printing help.
    CLI11_PARSE(app, argc, argv);
    // The delimiter splits "540x960" into 540 and 960. A lone 400 is both front and back, which
    // gives a square cell; with no size given, the zero stays and DrawPreview picks.
    if (!size.empty()) options.size = {size.front(), size.back()};

    try {
        engine::SavePng(DrawPreview(options), output);
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
        return 1;
    }
}
