#pragma once

#include "services/ReplyLater.h"
#include "services/login/AntiAddictionService.h"

/// Stands in for the anti-addiction service: it asks nothing and, as it comes, passes everyone.
class LocalAntiAddiction : public AntiAddictionService, public engine::Tracked {
public:
    int resultCode = AntiAddictionCode::kPassed;

    void Init(const Config&) override {}
    void SetHandler(Handler handler) override { handler_ = std::move(handler); }
    void Start(const std::string&) override {
        ReplyLater(this, [this] { Report(resultCode); });
    }

    /// Gives a result unasked, as the service does when play time runs out. Any thread may call it.
    void Report(int code) const {
        if (handler_) handler_(code, "a local stand-in");
    }

private:
    Handler handler_;
};
