#include "hotupdate/HotFixedPanel.h"
#include "hotupdate/HotTextId.h"

void HotFixedPanel::FillTexts() {
    using Id = HotTextId;
    localizationDic = {
        {Id::kCancel, {"取消", "Cancel"}},
        {Id::kConfirm, {"确定", "Confirm"}},
        {Id::kDownloadQuestion,
         {"当前版本为{0}，存在{1}M的热更包，是否确定下载更新？",
          "The current version is {0}, there is a {1}M hot change package, are you sure to download the "
          "update?"}},
        {Id::kDownloadTitle, {"热更新", "Hot update"}},
        {Id::kDownloading, {"下载中…", "Downloading…"}},
        {Id::kServerListTitle, {"服务器列表获取失败", "Failed to obtain the server list."}},
        {Id::kServerListError,
         {"服务器列表获取失败，请检查网络链接是否正常？尝试重新下载！",
          "Failed to obtain the server list. Please check whether the network connection is normal. Try "
          "downloading again!"}},
        {Id::kDownloadErrorTitle, {"资源下载失败", "Resource download failure"}},
        {Id::kDownloadError,
         {"{0}等资源下载失败，请重新尝试下载！",
          "{0} and other resources failed to download, please try again to download!"}},
        {Id::kNoNetworkTitle, {"网络链接失败", "Network connection failure"}},
        {Id::kNoNetwork,
         {"网络链接失败，请检查网络连接是否正常",
          "The network connection fails. Please check  the network connection"}},
        {Id::kMobileDataTitle, {"下载确认", "Download confirmation"}},
        {Id::kMobileDataQuestion,
         {"当前使用的是手机流量，是否继续下载？",
          "Currently using mobile data, do you want to continue downloading?"}},
        {Id::kLoadingData, {"加载本地数据…", "Load local data…"}},
        {Id::kLoadingTables, {"加载数据表…", "Load the datasheet..."}},
        {Id::kLoadingConfig, {"加载配置…", "Load the config..."}},
        {Id::kInitialising, {"初始化场景...", "Initialization scene…"}},
    };
}

const std::string& HotFixedPanel::GetLanguage(int id) const {
    return localizationDic.at(id)[static_cast<size_t>(languageType)];
}
