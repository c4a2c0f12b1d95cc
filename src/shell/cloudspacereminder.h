#pragma once

#include <QString>

// When and how the logged-in user is reminded that their cloud storage is filling up. The host
// keeps the figures in the account's settings.

// Empty while there is room enough, or the total is unknown.
QString cloudSpaceTipText(quint64 used, quint64 total);

// The text for the logged-in user; empty for nobody, and when they want no reminder today.
QString dueCloudSpaceTip();

void dismissCloudSpaceTipForToday();

// Asks the host to show its page about the user's storage.
void openCloudSpacePage();
