#pragma once

namespace engine {

/// Sets the process up for a driver that draws in software; to any other it does no harm. The driver
/// must be loaded.
void TuneForSoftwareDriver();

}  // namespace engine
