// The game as a JNI library for the Java side of the application:
//   JNI_OnLoad                                   hands the Java VM to the bridge (JNI 1.4)
//   com.brix.jniutil.GameRenderer.nativeSetPaths(assetRoot, writableDir)
//   com.brix.jniutil.GameRenderer.nativeInit(width, height)
//                                                the first call sizes the frame and starts the
//                                                game on the headless renderer; later calls (a
//                                                recreated surface) do nothing
//   com.brix.jniutil.GameRenderer.nativeRender()  one frame of 1/60 s
//   com.brix.jniutil.GameRenderer.nativeOnPause() / nativeOnResume()
//                                                the application's background and foreground
//   com.brix.jniutil.GameRenderer.nativeNote(id, text)
//                                                a usage note sent back through the bridge
//   com.brix.jniutil.GameRenderer.nativeDescribe()
//                                                the host's view of the game state, one line
//   com.brix.jniutil.JNIUtil.JavaCallCppNativeMethod(type, data)
//                                                settings and life-cycle commands
#include <jni.h>

#include <cstdio>
#include <string>

#include "data/readerwriter.h"
#include "data/storedkeys.h"
#include "engine/core/director.h"
#include "engine/resource/fileutils.h"
#include "shell/gameapplication.h"
#include "util/jniutil/analysisutil.h"
#include "util/jniutil/jniutil.h"
#include "util/musicutil.h"

namespace {

// The one application object lives as long as the process (it is never destroyed: the engine
// services it uses may be gone when static destructors run at exit).
GameApplication* g_application = nullptr;
int g_applications_created = 0;
bool g_launched = false;

std::string ToString(JNIEnv* env, jstring text) {
  if (!text) return std::string();
  const char* chars = env->GetStringUTFChars(text, nullptr);
  std::string result = chars ? chars : "";
  if (chars) env->ReleaseStringUTFChars(text, chars);
  return result;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  util::jniutil::SetJavaVM(vm);
  return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_brix_jniutil_GameRenderer_nativeSetPaths(JNIEnv* env, jclass,
                                                                         jstring asset_root,
                                                                         jstring writable_dir) {
  engine::FileUtils* files = engine::FileUtils::SharedInstance();
  files->set_asset_root(ToString(env, asset_root));
  files->set_writable_path(ToString(env, writable_dir));
}

JNIEXPORT void JNICALL Java_com_brix_jniutil_GameRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                     jint height) {
  if (g_application) return;  // the surface was recreated: the game goes on as it is
  engine::Director::SharedInstance()->set_frame_size(
      engine::Size(static_cast<float>(width), static_cast<float>(height)));
  g_application = new GameApplication();
  ++g_applications_created;
  g_launched = g_application->ApplicationDidFinishLaunching();
}

JNIEXPORT void JNICALL Java_com_brix_jniutil_GameRenderer_nativeRender(JNIEnv*, jclass) {
  if (!g_launched) return;
  engine::Director* director = engine::Director::SharedInstance();
  if (director->ended()) return;
  director->MainLoop(static_cast<float>(director->animation_interval()));
}

JNIEXPORT void JNICALL Java_com_brix_jniutil_GameRenderer_nativeOnPause(JNIEnv*, jclass) {
  if (g_application) g_application->EnterBackground();
}

JNIEXPORT void JNICALL Java_com_brix_jniutil_GameRenderer_nativeOnResume(JNIEnv*, jclass) {
  if (g_application) g_application->ApplicationWillEnterForeground();
}

JNIEXPORT void JNICALL Java_com_brix_jniutil_GameRenderer_nativeNote(JNIEnv* env, jclass, jint id,
                                                                     jstring text) {
  util::analysisutil::AnalysisUtil::Note(id, ToString(env, text));
}

JNIEXPORT jstring JNICALL Java_com_brix_jniutil_GameRenderer_nativeDescribe(JNIEnv* env, jclass) {
  engine::Director* director = engine::Director::SharedInstance();
  char text[256];
  std::snprintf(text, sizeof text,
                "applications=%d launched=%d frames=%u animating=%d ended=%d music=%d effects=%d "
                "stored_music=%d stored_effects=%d",
                g_applications_created, g_launched ? 1 : 0, director->total_frames(),
                director->animating() ? 1 : 0, director->ended() ? 1 : 0,
                MusicUtil::is_background_music_on() ? 1 : 0,
                MusicUtil::is_effect_music_on() ? 1 : 0,
                ReaderWriter::LoadBooleanFromXML(datamanager::kMusicStateKey, true) ? 1 : 0,
                ReaderWriter::LoadBooleanFromXML(datamanager::kEffectStateKey, true) ? 1 : 0);
  return env->NewStringUTF(text);
}

JNIEXPORT void JNICALL Java_com_brix_jniutil_JNIUtil_JavaCallCppNativeMethod(JNIEnv* env, jclass,
                                                                             jint type,
                                                                             jstring data) {
  util::jniutil::JavaCallCppNativeMethod(type, ToString(env, data));
}

}  // extern "C"
