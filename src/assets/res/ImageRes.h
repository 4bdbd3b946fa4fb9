#pragma once

#include "assets/ObjectPool.h"
#include "assets/res/RequestedRes.h"

/// An image named by a URL or a file. The game draws only its own content, so loading one fails.
class ImageRes : public RequestedRes {
public:
    static Pooled<ImageRes> Allocate(const std::string& name) {
        auto res = ObjectPool<ImageRes>::Instance().Allocate();
        res->mAssetName = name;
        return res;
    }

    void Recycle2Cache() override { ObjectPool<ImageRes>::Instance().Recycle(this); }

private:
    engine::Ref<engine::Asset> Read() override { return nullptr; }
    std::string DescribeFailure(bool) const override {
        return "Images from outside the game's content are not supported: " + mAssetName;
    }
};

struct NetImageResUtil {
    static std::string ToNetImageResName(const std::string& url) { return "NetImage:" + url; }
};

struct LocalImageResUtil {
    static std::string ToLocalImageResName(const std::string& path) { return "LocalImage:" + path; }
};
