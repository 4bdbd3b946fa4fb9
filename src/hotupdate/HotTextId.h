#pragma once

/// The ids of the hot-update screen's own texts.
struct HotTextId {
    enum : int {
        kNone = 0,
        kCancel = 53,
        kConfirm = 67,
        kDownloadQuestion = 106,  // {0} the version, {1} the size in megabytes
        kDownloadTitle,
        kDownloading,
        kServerListTitle,
        kServerListError,
        kDownloadErrorTitle,
        kDownloadError,  // {0} the failing names
        kNoNetworkTitle,
        kNoNetwork,
        kMobileDataTitle,
        kMobileDataQuestion,
        kLoadingData,
        kLoadingTables,
        kLoadingConfig,
        kInitialising,
    };
};
