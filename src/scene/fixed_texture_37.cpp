/*
 * Writes one texture declaration with the same surface values as writeFixedTexture, here inside a
 * finish block. The caller passes only the bare colour vector, and the pigment line is built
 * around it.
 */
#include "scene/fixed_texture_37.h"

#include "output/line_writer.h"

namespace vexil {

void writeFixedTexture37(OutputChannel& out, std::string_view declaration, std::string_view rgb)
{
    writeLine(out, declaration);
    writeLine(out, "texture {");
    writeLine(out, "    pigment { color rgb ", rgb, " }");
    writeLine(out, "    finish {");
    writeLine(out, "      ambient .2");
    writeLine(out, "      diffuse .6");
    writeLine(out, "      phong 1");
    writeLine(out, "      phong_size 70");
    writeLine(out, "    }");
    writeLine(out, "}");
}

}  // namespace vexil
