#pragma once

namespace velmor::LocalDatabase {

/// Loads the tables that ship with the app, the default licence materials included, over what is stored.
void CreateAllLocalDatabase();
void ClearAllLocalDatabase();

}  // namespace velmor::LocalDatabase
