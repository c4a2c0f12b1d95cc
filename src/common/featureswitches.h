#pragma once

// The host's switches. Each is asked for once a process.

bool useOldFileDialog();
bool forceEnterDefaultDialogPath();
bool supportFileNameHistory();
bool supportShowBusinessFrom();
bool supportLastRecordMemory();
bool isTeamSecuritySupported();

// Sign-in, recent records and permissions come from the host's document centre.
bool isDocCenterMode();
