#pragma once
// The first texture of a run whose six clock readings are all one time of
// day, for boxes of 2 by 2 by 1 and the object name Box. The first line is
// the texture's own empty line, or the empty line of a pick in a gap.

// At 08:00:02.80: the wood pattern.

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

// At 08:00:08.85: a plain colour with alpha, so with its refraction line.
inline const std::vector<std::string> plainTextureAt080008_85 = {
    "",
    "#declare BoxTex1 = texture { ",
    "    color red .6249759 green .7147253 blue .2150804  alpha  .1295588",
    "    ambient .7087306 ",
    "    diffuse .1912694 ",
    "    phong .1182962 ",
    "    phong_size 77 ",
    "    reflection  .8975903",
    "    refraction .843415 ",
    "    scale < 1  1  .5 >",
    "    }",
};

// At 08:00:00.38: the gradient pattern, its reflection pick in a gap (an
// empty line first, the reflection line four blanks). Its turbulence line is
// written as every other one, without the semicolon after the word that the
// ray tracer refuses.
inline const std::vector<std::string> gradientTextureAt080000_38 = {
    "",
    "",
    "#declare BoxTex1 = texture { ",
    "    gradient",
    "    <0 1 0>",
    "    turbulence .5644931 ",
    "      color_map {",
    "      [0 .5 color red .9036087 green .5110865 blue .4897238",
    "      color red .3779002 green .5365459 blue .7897208 ]",
    "      [.5 1 color red .3779002 green .5365459 blue .7897208",
    "      color red .9036087 green .5110865 blue .4897238 ]",
    "      }",
    "    ambient .1956996 ",
    "    diffuse .7043004 ",
    "    phong .8136392 ",
    "    phong_size 22 ",
    "    ",
    "    scale < 1  1  .5 >",
    "    }",
};

}  // namespace vexil
