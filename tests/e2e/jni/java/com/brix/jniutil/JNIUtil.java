package com.brix.jniutil;

import java.util.ArrayList;
import java.util.List;

/** The bridge class: the game calls CppCallJavaMethod; the host calls JavaCallCppNativeMethod. */
public final class JNIUtil {
  /** One call the game made. */
  public static final class Call {
    public final int command;
    public final String signature;
    public final String value;

    Call(int command, String signature, String value) {
      this.command = command;
      this.signature = signature;
      this.value = value;
    }

    @Override
    public String toString() {
      return command + " \"" + signature + "\" \"" + value + "\"";
    }
  }

  public static final List<Call> calls = new ArrayList<>();

  private JNIUtil() {}

  public static void CppCallJavaMethod(int command, String signature, String value) {
    calls.add(new Call(command, signature, value));
  }

  public static native void JavaCallCppNativeMethod(int type, String data);
}
