/*
 * Turns a score into the bytes of a clip, and those bytes back into samples. CompileScore and the
 * constructor must keep to one layout: a 32-bit channel count, then the 16-bit samples.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Synthesiser.h"
#include "engine/content/Bytes.h"
#include "engine/content/ContentFolder.h"

namespace engine {
namespace {

std::string CompileScore(const Source& source) {
    const Pcm pcm = Synthesise(Score::Parse(source.text, source.file));
    // A silent score without a loop is trimmed to nothing, which the constructor would refuse.
    if (pcm.samples.empty()) throw ContentError(source.file, "the score makes no sound");
    ByteWriter writer;
    writer.Write(static_cast<uint32_t>(pcm.channels));
    writer.WriteArray(pcm.samples);
    return std::move(writer.bytes);
}

}  // namespace

ENGINE_ASSET(AudioClip);
ENGINE_SOURCE("audio", ".score", AudioClip, CompileScore);

AudioClip::AudioClip(const AssetInput& input) : Asset(input) {
    ByteReader reader(input.file, input.bytes);
    const auto channels = reader.Read<uint32_t>();
    if (channels != 1 && channels != 2) reader.Fail("a clip has one or two channels");
    pcm = {static_cast<int>(channels), reader.ReadArray<int16_t>()};
    // Five samples in two channels would leave a left without its right.
    if (pcm.samples.empty() || pcm.samples.size() % channels != 0) reader.Fail("a frame is incomplete");
    if (reader.Remaining() > 0) reader.Fail("there is data after the samples");
}

}  // namespace engine
