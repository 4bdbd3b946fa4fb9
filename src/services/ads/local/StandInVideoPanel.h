#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "services/ads/AdTypes.h"

/// The placeholder that the stand-in networks show for a video: a countdown that can be skipped.
class StandInVideoPanel : public engine::Panel {
public:
    static constexpr float kLength = 4;  // seconds of real time

    using Listener = std::function<void(VideoEvent)>;

    /// Reports Shown, then Completed or Skipped, then Closed. A video that something else closes, such as a
    /// scene change or the next video, reports Closed alone.
    static engine::Handle<StandInVideoPanel> Play(engine::Owner owner, Listener listener);
    /// Closes it without a report. An ending that has begun is still reported in full.
    void Cancel();

private:
    void OnInit() override;
    void OnClose() override { End(std::nullopt); }
    void Update() override;

    void ShowTimeLeft();
    void End(std::optional<VideoEvent> reason);

    engine::Handle<engine::Text> countdown_;
    engine::Handle<engine::Image> progress_;
    engine::Owner owner_;
    Listener listener_;
    float timeLeft_ = kLength;
};
