#pragma once

#include <string>

struct JavaVM_;

// The bridge to the Java side of the application (class com/brix/jniutil/JNIUtil).
namespace util {
namespace jniutil {

// Calls the Java static method CppCallJavaMethod(int, String, String) with the command, its
// signature and its value. Without a Java VM (desktop) the call is only logged.
void CppCallJavaMethod(int command, const std::string& signature, const std::string& value);

// What the Java side sends: 2 music and effects on/off ("0" off, any other number on), 3 pause
// the main loop, 4 resume it, 5 end the application. Any other type is logged and ignored.
void JavaCallCppNativeMethod(int type, const std::string& data);

// The Java VM the bridge calls into (set when the JNI library is loaded); null on desktop.
void SetJavaVM(JavaVM_* vm);
JavaVM_* java_vm();

}  // namespace jniutil
}  // namespace util
