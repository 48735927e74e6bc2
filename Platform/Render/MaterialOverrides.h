#pragma once
// Per-renderer overrides of material properties that leave the shared material alone. Fill one and
// hand it to Renderer::SetPropertyBlock; the renderer keeps a copy.

#include "Platform/Render/ShaderProperties.h"

namespace Platform {

class MaterialOverrides : public ShaderProperties {};

}  // namespace Platform
