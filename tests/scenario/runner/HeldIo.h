#pragma once
// The client's remote calls and downloads, passed through the gate: their answers wait there
// while it holds.

#include "Gate.h"
#include "kx/base/loader/KXFile.h"
#include "kx/base/net/AMFTransport.h"

namespace scenario {

// `gate` must outlive every transport made.
AMFTransport::Factory heldTransport(Gate& gate, AMFTransport::Factory inner);
KXFile::Fetch heldFetch(Gate& gate, KXFile::Fetch inner);

}  // namespace scenario
