#pragma once

/// Plugs higher folders into the callbacks of lower ones. Once, when all the managers exist.
void ConnectFolders();
