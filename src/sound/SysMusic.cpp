/*
 * Creates voices from files or memory and hands them to handles; the four Play functions differ
 * only in where the voice comes from and all end in Start. Decrypt stands apart: it joins the head
 * that came with the key to the body of the installed file, deciphers the whole and returns it for
 * PlayStreamFromMemory. Only the device flag and the title on show are kept here, so the static
 * functions touch no shared state of this class.
 */
#include "sound/SysMusic.h"

#include <algorithm>

#include "base/Cipher.h"
#include "base/Log.h"
#include "platform/FileSystem.h"
#include "platform/PlatformIni.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Voice.h"

namespace {

// The dot and three letters, as in ".ogg".
constexpr size_t kExtensionSize = 4;
/// One byte and two song records, none of which is read.
constexpr size_t kBodyOffset = 1 + 2 * 756;
constexpr size_t kDesPartSize = 1024;

// Up to 1024 bytes, all of the music is DES under a key from the settings. Beyond that, only the
// first 1024 bytes are, under the key that was sent, and each later byte is subtracted from a
// constant.
Bytes Decipher(Bytes music, const MusicFileKey& key) {
    if (music.size() <= kDesPartSize) {
        return DesCrypt(music, PlatformIni::HexBytes("music.short_file_key"), DesDirection::Decrypt);
    }
    const Bytes start = DesCrypt(ByteView(music).first(kDesPartSize), key.key, DesDirection::Decrypt);
    const uint32_t constant = PlatformIni::Number("music.byte_constant");
    // The cast wraps modulo 256: with a constant of 10, byte 20 would become 246.
    for (uint8_t& byte : std::span(music).subspan(kDesPartSize)) byte = static_cast<uint8_t>(constant - byte);
    std::copy(start.begin(), start.end(), music.begin());
    return music;
}

}  // namespace

CSysMusic::~CSysMusic() {
    Audio::Close();
}

bool CSysMusic::Initialize() {
    m_bHasDevice = Audio::Open();
    return m_bHasDevice;
}

void CSysMusic::PlaySound(std::string_view path, CSoundHandle& handle, bool loop, bool paused) {
    Start(CVoice::FromFile(path, CVoice::Loading::Sample), handle, loop, paused);
}

void CSysMusic::PlayStream(std::string_view path, CSoundHandle& handle, bool loop, bool paused) {
    Start(CVoice::FromFile(path, CVoice::Loading::Stream), handle, loop, paused);
}

void CSysMusic::PlaySoundFromMemory(std::shared_ptr<const Bytes> file, std::string_view name, CSoundHandle& handle,
                                    bool loop, bool paused) {
    Start(CVoice::FromMemory(std::move(file), CVoice::Loading::Sample, name), handle, loop, paused);
}

void CSysMusic::PlayStreamFromMemory(std::shared_ptr<const Bytes> file, std::string_view name, CSoundHandle& handle,
                                     bool loop, bool paused) {
    Start(CVoice::FromMemory(std::move(file), CVoice::Loading::Stream, name), handle, loop, paused);
}

void CSysMusic::Replay(CSoundHandle& handle) {
    // Uses the loop setting that Start stored, since the caller does not pass one.
    if (handle.m_pVoice) handle.m_pVoice->Play(handle.m_bLoop);
}

// The handle's old voice is destroyed even if the new one is null. The volume is set before Play,
// so the first moment is not heard at another loudness.
void CSysMusic::Start(std::unique_ptr<CVoice> voice, CSoundHandle& handle, bool loop, bool paused) {
    handle.m_pVoice = std::move(voice);
    handle.m_bLoop = loop;
    if (!handle.m_pVoice) return;
    handle.m_pVoice->SetVolume(handle.m_fVolume);
    handle.m_pVoice->Play(loop, paused);
}

Bytes CSysMusic::Decrypt(std::string_view path, const MusicFileKey& key) {
    // The min keeps a path shorter than four characters from wrapping the length below 0; its stem
    // is then empty.
    const std::string stem(path.substr(0, path.size() - std::min(path.size(), kExtensionSize)));
    const auto file = FileSystem::Read(stem + ".vym");
    // At least one byte of music must follow the offset of 1513. ThrowError must not return, since
    // the file is used right after it.
    if (!file || file->size() <= kBodyOffset) ThrowError("CSysMusic::Decrypt", "音乐文件错误");

    CByteWriter whole;
    // The 512 bytes of the head take the place of the skipped 1513: a file of 5000 bytes gives 512
    // + 3487 = 3999. Decipher's 1024 bytes therefore cover the head and the first 512 of the body.
    whole.WriteBytes(key.head).WriteBytes(ByteView(*file).subspan(kBodyOffset));
    Bytes music = Decipher(whole.Take(), key);
    // The song plays from memory, so it is no error if the copy for others cannot be written.
    if (!FileSystem::Save(path, music)) LogWarning("CSysMusic::Decrypt", "cannot write %s", path);
    return music;
}
