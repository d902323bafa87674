#pragma once

#include "app/LaunchOptions.h"

/// The benchmark's runs. Each plays on a VeteranProfile's data folder, wants a process to itself, and reports its
/// figures; docs/speed.md says what they mean.
namespace Vorn::Runs {

void Start(const LaunchOptions& options);
void Rooms(const LaunchOptions& options);
void Lists(const LaunchOptions& options);
void Editor(const LaunchOptions& options);
void Idle(const LaunchOptions& options);

}  // namespace Vorn::Runs
