#pragma once
// The first texture of a run whose six clock readings are all 08:00:02.80,
// for boxes of 2 by 2 by 1 and the object name Box: the wood pattern. The
// first line is the texture's own empty line.

#include <string>
#include <vector>

namespace vexil {

inline const std::vector<std::string> woodTextureAt080002_80 = {
    "",
    "#declare BoxTex1 = texture { ",
    "    wood",
    "    turbulence .9902591 ",
    "      color_map {",
    "      [0 .5 color red .3606857 green .9368525 blue .9154898",
    "      color red .8035441 green .993623 blue .2467979 ]",
    "      [.5 1 color red .8035441 green .993623 blue .2467979",
    "      color red .3606857 green .9368525 blue .9154898 ]",
    "      }",
    "    ambient .6527766 ",
    "    diffuse .2472234 ",
    "    phong .2392831 ",
    "    phong_size 55 ",
    "    reflection 0.0",
    "    scale < 1  1  .5 >",
    "    }",
};

}  // namespace vexil
