#pragma once

namespace velmor::App {

/// Registers the scenes and connects the calls that go up the layers. The settings must be installed.
void Assemble();

/// Opens the first scene.
void Start();

}  // namespace velmor::App
