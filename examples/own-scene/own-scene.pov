// A scene of one's own in POV-Ray 3.7's language, with Vexil's objects in
// it: a tiled floor and a box array with random textures, written by
//   vexil --language=3.7 < floor.txt
//   vexil --language=3.7 < boxes.txt
// Render it with
//   povray +Iown-scene.pov
#version 3.7;
global_settings { assumed_gamma 1.0 }

camera {
  location <0, 6.5, -10>
  look_at <0, 0.6, 0>
}
light_source { <-20, 40, -30> color rgb <1, 1, 1> }
light_source { <30, 20, -40> color rgb <0.4, 0.4, 0.4> }
sky_sphere { pigment { gradient y color_map { [0 color rgb <0.7, 0.8, 1>] [1 color rgb <0.2, 0.3, 0.6>] } } }

#include "floor.dec"
#declare Floor = object { #include "floor.inc" }
#include "boxes.dec"
#declare Boxes = object { #include "boxes.inc" }

// The tiles lie in the XY plane, facing -Z: laid down, they face up.
object { Floor rotate <90, 0, 0> }
object { Boxes translate <0, 1.85, 0> rotate <0, 25, 0> }
