// A full battle's worth of armatures: 200 of 10 to 20 bones each, advanced by the animation clock
// and drawn through the software renderer into memory. Prints, per frame, the CPU time of the
// update (the clock's advance), of building the vertices (the walk of the display tree down to the
// batches handed to SDL) and of rasterising them (SDL's own drawing) apart; and the update plus
// vertex building of the best batch of 60 frames (one loop of the walk), which a loaded machine
// disturbs least.
//   bench_skeletal [frames]
#include "platform/GpuRenderer.h"
#include "platform/display/Stage.h"
#include "zentho/skeletal/animation/WorldClock.h"
#include "zentho/skeletal/factorys/BaseFactory.h"
#include "zentho/skeletal/objects/XMLDataParser.h"
#include "zentho/skeletal/textures/GpuTextureAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

using namespace zentho::skeletal;

namespace {

// One armature per bone count, each bone a child of the one before every third bone, looping a
// four-keyframe walk with skews, scales and a colour change.
std::string skeletonXml() {
    std::string xml = R"(<skeleton name="bench" frameRate="24"><armatures>)";
    for (int bones = 10; bones <= 20; ++bones) {
        xml += "<armature name=\"Rig" + std::to_string(bones) + "\">";
        for (int b = 0; b < bones; ++b) {
            xml += "<b name=\"b" + std::to_string(b) + "\"" +
                   (b % 3 ? " parent=\"b" + std::to_string(b - 1) + "\"" : std::string()) + " x=\"" +
                   std::to_string(b * 6) + "\" y=\"" + std::to_string(b % 4 * 5) + "\" z=\"" +
                   std::to_string(b) + "\"><d name=\"Part" + std::to_string(b % 4) + "\"/></b>";
        }
        xml += "</armature>";
    }
    xml += "</armatures><animations>";
    for (int bones = 10; bones <= 20; ++bones) {
        xml += "<animation name=\"Rig" + std::to_string(bones) +
               "\"><mov name=\"walk\" dr=\"24\" to=\"4\" "
               "drTW=\"24\" lp=\"1\">";
        for (int b = 0; b < bones; ++b) {
            const std::string x = std::to_string(b * 6), y = std::to_string(b % 4 * 5);
            xml += "<b name=\"b" + std::to_string(b) + "\">";
            xml += "<f x=\"" + x + "\" y=\"" + y + "\" dr=\"6\" twE=\"1\"/>";
            xml += "<f x=\"" + x + "\" y=\"" + y +
                   "\" kX=\"20\" kY=\"25\" dr=\"6\"><colorTransform aM=\"60\" "
                   "rM=\"100\" gM=\"100\" bM=\"100\"/></f>";
            xml += "<f x=\"" + x + "\" y=\"" + y + "\" cX=\"1.2\" dr=\"6\" twE=\"-1\"/>";
            xml += "<f x=\"" + x + "\" y=\"" + y + "\" kX=\"-15\" kY=\"-10\" dr=\"6\" twE=\"2\"/>";
            xml += "</b>";
        }
        xml += "<f dr=\"12\" evt=\"half\"/><f dr=\"12\" evt=\"end\"/></mov></animation>";
    }
    return xml + "</animations></skeleton>";
}

// CPU time of this thread: other processes on a shared machine do not count.
double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

std::shared_ptr<platform::TextureSource> picture() {
    std::vector<std::uint8_t> px(64 * 64 * 4, 0xff);
    return std::make_shared<platform::TextureSource>(64, 64, std::move(px), "bench");
}

} // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        std::printf("no software renderer: %s\n", SDL_GetError());
        return 1;
    }
    {
        factorys::BaseFactory factory;
        factory.addSkeletonData(objects::XMLDataParser::parseSkeletonText(skeletonXml(), "bench"));
        factory.addTextureAtlas(
            textures::GpuTextureAtlas::fromData(picture(),
                                                R"(<TextureAtlas name="bench" width="64" height="64">
                <SubTexture name="Part0" x="0" y="0" width="16" height="8" pX="8" pY="4"/>
                <SubTexture name="Part1" x="16" y="0" width="8" height="8"/>
                <SubTexture name="Part2" x="24" y="0" width="12" height="6"/>
                <SubTexture name="Part3" x="36" y="0" width="6" height="14"/></TextureAtlas>)",
                                                "bench atlas"));

        auto stage = std::make_shared<platform::Stage>(800, 480);
        animation::WorldClock clock;
        std::vector<ArmaturePtr> armatures;
        int bones = 0, frameEvents = 0;
        for (int i = 0; i < 200; ++i) {
            auto armature = factory.buildArmature("Rig" + std::to_string(10 + i % 11));
            armature->display()->setPosition(20 + (i % 20) * 38, 20 + (i / 20) * 45);
            armature->display()->setScaleX(i % 2 ? -0.5 : 0.5);
            armature->display()->setScaleY(0.5);
            armature->animation().gotoAndPlay("walk");
            armature->addEventListener("movementFrameEvent",
                                       [&frameEvents](platform::Event&) { ++frameEvents; });
            stage->addChild(armature->display());
            clock.add(armature);
            bones += static_cast<int>(armature->boneDepthList().size());
            armatures.push_back(std::move(armature));
        }

        platform::GpuRenderer renderer(sdl);
        renderer.renderStage(*stage, {0, 0, 800, 480}); // uploads the picture once
        double update = 0, build = 0, raster = 0;
        constexpr int kBatch = 60;
        double batch = 0, bestBatch = -1;
        for (int f = 0; f < frames; ++f) {
            const double t0 = threadMs();
            clock.advanceTime(1.0 / 60);
            const double t1 = threadMs();
            renderer.renderStage(*stage, {0, 0, 800, 480});
            const double t2 = threadMs();
            SDL_RenderFlush(sdl);
            const double t3 = threadMs();
            update += t1 - t0;
            build += (t2 - t1) - renderer.sdlMs();
            raster += renderer.sdlMs() + (t3 - t2);
            batch += (t1 - t0) + (t2 - t1) - renderer.sdlMs();
            if ((f + 1) % kBatch == 0) {
                if (bestBatch < 0 || batch < bestBatch) bestBatch = batch;
                batch = 0;
            }
        }
        std::printf("%zu armatures, %d bones, %d frames, %d frame events, %d draw calls a frame\n",
                    armatures.size(), bones, frames, frameEvents, renderer.drawCalls());
        std::printf("update:          %.3f ms CPU a frame\n", update / frames);
        std::printf("vertex building: %.3f ms CPU a frame\n", build / frames);
        std::printf("update + vertex building: %.3f ms a frame (goal at most 1 ms)\n",
                    (update + build) / frames);
        if (bestBatch >= 0)
            std::printf("update + vertex building, best batch of %d frames: %.3f ms a frame\n", kBatch,
                        bestBatch / kBatch);
        std::printf("rasterising (software renderer): %.3f ms a frame\n", raster / frames);
        for (auto& a : armatures)
            a->dispose();
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    return 0;
}
