/*
 * Answers the Pangle interface locally: starting and loading reply through ReplyLater, and a
 * loaded video plays as the placeholder panel. The outcome comes from the LocalAdNetwork fields,
 * which are read when each answer is made.
 */
#include "services/ads/local/LocalPangleNetwork.h"

#include "services/ReplyLater.h"
#include "services/ads/local/StandInVideoPanel.h"

using namespace engine;

namespace {

/// A video that advertises no app and offers no replay.
class Video : public PangleVideo, public std::enable_shared_from_this<Video> {
public:
    explicit Video(LocalAdNetwork& network) : network_(network) {}

    void Show(Listeners listeners) override {
        // Holding self keeps the video alive while the panel has this callback, even when the
        // wrapper lets go of it on Closed.
        const auto report = [self = shared_from_this(), listener = listeners.show](VideoEvent event) {
            const LocalAdNetwork& network = *self->network_;
            listener->OnEvent(event);
            // The verdict directly follows Completed; a skipped or failed video brings none.
            if (event != VideoEvent::Completed) return;
            listener->OnRewardArrived({network.rewardValid, network.rewardCode, network.rewardMessage});
        };
        if (network_->videoFails) return report(VideoEvent::Failed);
        screen_ = StandInVideoPanel::Play(network_, report);
    }

    /// Nobody bids for a placeholder.
    MediationReport Mediation() const override { return {}; }

    void Dispose() override {
        // Cancel drops the panel's listener first, so disposing does not report Closed.
        if (screen_) screen_->Cancel();
    }

private:
    Handle<LocalAdNetwork> network_;
    Handle<StandInVideoPanel> screen_;
};

}  // namespace

void LocalPangleNetwork::Start(std::function<void(bool, const std::string&)> done) {
    ReplyLater(this, [done] { done(true, "a local stand-in; no ad network is connected"); });
}

void LocalPangleNetwork::LoadVideo(const Slot&, std::shared_ptr<LoadListener> listener) {
    ReplyLater(this, [this, listener] {
        if (loadError) return listener->OnError(*loadError);
        const auto video = std::make_shared<Video>(*this);
        // CSJRewardAd shows the video inside OnLoaded, so Shown or Failed is reported before
        // either OnCached.
        listener->OnLoaded(video);
        listener->OnCached();
        listener->OnCached(*video);
    });
}
