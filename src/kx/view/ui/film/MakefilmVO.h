#pragma once
// The script wizard's record, carried from step to step as the next screen's data.

#include <cstdint>
#include <memory>
#include <string>

#include "kx/proxy/vo/ScenaristVO.h"

struct MakefilmVO {
  std::string film_name;  // never filled by the wizard
  std::int32_t film_type = 0;
  std::int32_t film_theme = 0;
  std::string film_group;
  std::shared_ptr<ScenaristVO> scenaristVO;
};
