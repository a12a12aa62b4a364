package com.brix.jniutil;

import java.util.HashMap;
import java.util.Map;

/**
 * Loads the game's JNI library like the application would and checks each native entry:
 * JniHostCheck LIBRARY ASSET_ROOT WRITABLE_DIR. Prints each step; exits 1 on the first failure.
 */
public final class JniHostCheck {
  private static int failures = 0;

  private static Map<String, String> state() {
    Map<String, String> values = new HashMap<>();
    for (String pair : GameRenderer.nativeDescribe().split(" ")) {
      String[] kv = pair.split("=", 2);
      values.put(kv[0], kv[1]);
    }
    return values;
  }

  private static void expect(String what, String key, String expected) {
    String actual = state().get(key);
    boolean ok = expected.equals(actual);
    System.out.println((ok ? "ok   " : "FAIL ") + what + ": " + key + "=" + actual
        + (ok ? "" : " (expected " + expected + ")"));
    if (!ok) failures++;
  }

  private static void check(String what, boolean ok) {
    System.out.println((ok ? "ok   " : "FAIL ") + what);
    if (!ok) failures++;
  }

  private static void frames(int n) {
    for (int i = 0; i < n; i++) GameRenderer.nativeRender();
  }

  public static void main(String[] args) {
    System.load(args[0]);
    GameRenderer.nativeSetPaths(args[1], args[2]);

    GameRenderer.nativeInit(800, 480);
    expect("first renderer start creates the application", "applications", "1");
    expect("the game launched", "launched", "1");
    GameRenderer.nativeInit(1280, 720);
    expect("a second renderer start creates nothing", "applications", "1");

    frames(10);
    expect("frames are drawn", "frames", "10");

    // The first scene has its own calls (a battle tells the Java side it started).
    int before = JNIUtil.calls.size();
    GameRenderer.nativeNote(17, "witch 1 level 15");
    check("a usage note reaches CppCallJavaMethod", JNIUtil.calls.size() == before + 1);
    if (JNIUtil.calls.size() > before) {
      JNIUtil.Call call = JNIUtil.calls.get(before);
      System.out.println("     call: " + call);
      check("command 0", call.command == 0);
      check("signature \"ss\"", "ss".equals(call.signature));
      check("value", "0017[[[[]]]]witch 1 level 15".equals(call.value));
    }

    JNIUtil.JavaCallCppNativeMethod(2, "0");
    expect("type 2 \"0\" turns music off", "music", "0");
    expect("type 2 \"0\" turns effects off", "effects", "0");
    expect("and stores music off", "stored_music", "0");
    expect("and stores effects off", "stored_effects", "0");
    JNIUtil.JavaCallCppNativeMethod(2, "1");
    expect("type 2 \"1\" turns music on", "music", "1");
    expect("and stores effects on", "stored_effects", "1");

    JNIUtil.JavaCallCppNativeMethod(3, "");
    expect("type 3 pauses the main loop", "animating", "0");
    frames(5);
    expect("a paused loop draws no frame", "frames", "10");
    JNIUtil.JavaCallCppNativeMethod(4, "");
    expect("type 4 resumes it", "animating", "1");
    frames(5);
    expect("frames are drawn again", "frames", "15");

    GameRenderer.nativeOnPause();
    expect("going to the background stops the frame loop", "animating", "0");
    GameRenderer.nativeOnResume();
    expect("coming back restarts it", "animating", "1");

    JNIUtil.JavaCallCppNativeMethod(42, "whatever");
    expect("an unknown type changes nothing", "animating", "1");
    expect("an unknown type changes nothing", "ended", "0");

    JNIUtil.JavaCallCppNativeMethod(5, "");
    frames(2);
    expect("type 5 ends the application", "ended", "1");

    System.out.println(failures == 0 ? "all checks passed" : failures + " checks failed");
    System.exit(failures == 0 ? 0 : 1);
  }
}
