/*
 * Carries calls both ways between C++ and Java. SetJavaVM comes first: it stores the VM and keeps
 * the bridge class, which CppCallJavaMethod then calls through the environment that Env finds for
 * the current thread. In the other direction, JavaCallCppNativeMethod turns a type number into
 * music settings or calls on the director.
 */
#include "util/jniutil/jniutil.h"

#include <jni.h>

#include "data/textnumber.h"
#include "engine/base/log.h"
#include "engine/core/director.h"
#include "util/musicutil.h"

namespace util {
namespace jniutil {
namespace {

const char kBridgeClass[] = "com/brix/jniutil/JNIUtil";
const char kMethod[] = "CppCallJavaMethod";
const char kMethodSignature[] = "(ILjava/lang/String;Ljava/lang/String;)V";

JavaVM* g_vm = nullptr;
jclass g_bridge_class = nullptr;  // a global reference, found while the library loads

// A JNIEnv is valid on one thread only, so it is fetched anew for each use; a thread the VM does
// not know yet is attached first.
JNIEnv* Env() {
  if (!g_vm) return nullptr;
  JNIEnv* env = nullptr;
  if (g_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK) return env;
  if (g_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) return env;
  return nullptr;
}

}  // namespace

void SetJavaVM(JavaVM_* vm) {
  g_vm = vm;
  JNIEnv* env = Env();
  if (!env) return;
  jclass found = env->FindClass(kBridgeClass);
  if (!found) {
    // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed until it
    // is cleared.
    env->ExceptionClear();
    return;
  }
  if (g_bridge_class) env->DeleteGlobalRef(g_bridge_class);
  // The local reference from FindClass ends with the current native call; the global one outlives
  // it and works on any thread.
  g_bridge_class = static_cast<jclass>(env->NewGlobalRef(found));
  env->DeleteLocalRef(found);
}

JavaVM_* java_vm() {
  return g_vm;
}

void CppCallJavaMethod(int command, const std::string& signature, const std::string& value) {
  engine::Log(engine::LogPriority::kDebug, "CppCallJavaMethod");
  JNIEnv* env = Env();
  if (!env) {
    engine::Log(engine::LogPriority::kDebug, "___CppCallJavaMethod %d \"%s\" \"%s\" (no Java VM)",
                command, signature.c_str(), value.c_str());
    return;
  }
  jclass bridge = g_bridge_class;
  // Looking the class up here is the fallback: on a natively created thread, Android's FindClass
  // uses the system class loader, which does not see application classes.
  if (!bridge) {
    bridge = env->FindClass(kBridgeClass);
    if (!bridge) env->ExceptionClear();
  }
  jmethodID method = bridge ? env->GetStaticMethodID(bridge, kMethod, kMethodSignature) : nullptr;
  if (!method) {
    env->ExceptionClear();
    engine::Log(engine::LogPriority::kDebug, "the CppCallJavaMethod method is not exits");
    if (bridge && bridge != g_bridge_class) env->DeleteLocalRef(bridge);
    return;
  }
  jstring java_signature = env->NewStringUTF(signature.c_str());
  jstring java_value = env->NewStringUTF(value.c_str());
  env->CallStaticVoidMethod(bridge, method, static_cast<jint>(command), java_signature, java_value);
  // An exception thrown in Java is printed and cleared here, so the C++ caller does not learn of
  // it.
  if (env->ExceptionCheck()) {
    env->ExceptionDescribe();
    env->ExceptionClear();
  }
  // On an attached native thread no return to Java frees local references, so they would pile up
  // with each call.
  env->DeleteLocalRef(java_signature);
  env->DeleteLocalRef(java_value);
  // Only the fallback lookup gives a local reference; the kept global one must survive for the
  // next call.
  if (bridge != g_bridge_class) env->DeleteLocalRef(bridge);
}

void JavaCallCppNativeMethod(int type, const std::string& data) {
  engine::Director* director = engine::Director::SharedInstance();
  switch (type) {
    case 2: {
      bool on = data::ParseLeadingInt(data.c_str()) != 0;
      MusicUtil::set_is_background_music_on(on);
      MusicUtil::set_is_effect_music_on(on);
      MusicUtil::SaveSettings();
      break;
    }
    case 3:
      director->StopAnimation();
      break;
    case 4:
      director->StartAnimation();
      break;
    case 5:
      director->End();
      break;
    default:
      engine::LogAssertFailure(__FILE__, "Java_com_brix_jniutil_JNIUtil_JavaCallCppNativeMethod",
                               __LINE__);
      break;
  }
}

}  // namespace jniutil
}  // namespace util
