#pragma once

#include <QMetaType>

// The document families that the recent list can be narrowed to.
enum EnumRecentFilter : int {
    RecentFilterAll,
    RecentFilterDocuments,
    RecentFilterSpreadsheets,
    RecentFilterPresentations,
    RecentFilterPdf,
    RecentFilterOfd,
    RecentFilterNone,
};

Q_DECLARE_METATYPE(EnumRecentFilter)
