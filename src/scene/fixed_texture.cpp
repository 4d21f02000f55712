/*
 * Writes one texture declaration line by line. Only the name line and the colour line vary; the
 * caller passes both complete, with their indentation.
 */
#include "scene/fixed_texture.h"

#include "output/line_writer.h"

namespace vexil {

void writeFixedTexture(OutputChannel& out, std::string_view declaration, std::string_view colour)
{
    writeLine(out, declaration);
    writeLine(out, "texture {");
    writeLine(out, colour);
    writeLine(out, "    ambient .2");
    writeLine(out, "    diffuse .6");
    writeLine(out, "    phong 1");
    writeLine(out, "    phong_size 70");
    writeLine(out, "}");
}

}  // namespace vexil
