#pragma once
// What a line of the crew screen shows: its person (an actor for line 1, a director for
// line 2, or nobody when none is idle), the film, and for the actor whether the script's
// requirement is met.

#include <memory>

#include "kx/proxy/vo/ActorVO.h"
#include "kx/proxy/vo/DirectorVO.h"
#include "kx/proxy/vo/FilmVO.h"

struct PeopleLine {
  std::shared_ptr<FilmVO> film;
  std::shared_ptr<ActorVO> actor;
  std::shared_ptr<DirectorVO> director;
  bool met = false;
};
