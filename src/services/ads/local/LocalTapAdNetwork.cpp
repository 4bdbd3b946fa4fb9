/*
 * Answers the TapAd interface locally. CreateVideo returns an object that has to be loaded before
 * it can be shown; loading replies through ReplyLater, and showing plays the placeholder panel.
 * The video reads its failures and the reward's validity from the network's fields, and the
 * reward's name and count from its own request.
 */
#include "services/ads/local/LocalTapAdNetwork.h"

#include "services/ReplyLater.h"
#include "services/ads/local/StandInVideoPanel.h"

using namespace engine;

namespace {

/// A video that can be shown again and again once it has loaded.
class Video : public TapAdVideo, public std::enable_shared_from_this<Video> {
public:
    Video(LocalAdNetwork& network, TapAdNetwork::Request request)
        : network_(network), request_(std::move(request)) {}

    std::string AdType() const override { return "StandInVideo"; }

    void Load(std::shared_ptr<LoadListener> listener) override {
        // Owned by loading_, not by the network, so that Dispose can drop a reply that is still
        // pending.
        ReplyLater(loading_, [this, listener] {
            if (network_->loadError) return listener->OnError(*network_->loadError);
            const auto self = shared_from_this();
            // Set before the listener is told, so that it can call Show from within OnLoaded.
            loaded_ = true;
            listener->OnLoaded(*self);
            listener->OnCached(*self);
        });
    }

    void Show(std::shared_ptr<ShowListener> listener) override {
        const auto report = [self = shared_from_this(), listener](VideoEvent event) {
            listener->OnEvent(*self, event);
            if (event == VideoEvent::Completed) listener->OnRewardVerify(*self, self->Verify());
        };
        // Without a panel the listener hears Failed alone, with no Shown before it and no Closed
        // after it.
        if (!loaded_ || network_->videoFails) return report(VideoEvent::Failed);
        screen_ = StandInVideoPanel::Play(network_, report);
    }

    void Dispose() override {
        loading_.Reset();
        // From here Show reports Failed until another Load has succeeded.
        loaded_ = false;
        if (screen_) screen_->Cancel();
    }

private:
    Verification Verify() const {
        return {network_->rewardValid, request_.rewardCount, request_.rewardName, network_->rewardCode,
                network_->rewardMessage.value_or("")};
    }

    Handle<LocalAdNetwork> network_;
    TapAdNetwork::Request request_;
    Lifetime loading_;
    bool loaded_ = false;
    Handle<StandInVideoPanel> screen_;
};

}  // namespace

void LocalTapAdNetwork::Init(const Config&, const Privacy&) {
    ReplyLater(this, [this] { initialised_ = true; });
}

std::shared_ptr<TapAdVideo> LocalTapAdNetwork::CreateVideo(const Request& request) {
    return std::make_shared<Video>(*this, request);
}
