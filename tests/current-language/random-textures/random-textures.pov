#version 3.7;
global_settings { assumed_gamma 2.2 }
#include "random-textures.dec"

camera {
  location <0, 0, -13.8>
  direction <0, 0, 2>
  up <0, 1, 0>
  right <1.333, 0, 0>
  look_at <0, 0, 0>
}

light_source { <-100000, 100000, -100000> color rgb <1, 1, 1> }
light_source { <200000, 5000, -500000> color rgb <1, 1, 1> }

object {
   #include "random-textures.inc"
   rotate <0, 30, 0>
   rotate <30, 0, 0>
}
