package com.brix.jniutil;

/** The renderer's side of the host: the game's native entries for the drawing surface. */
public final class GameRenderer {
  private GameRenderer() {}

  public static native void nativeSetPaths(String assetRoot, String writableDir);

  public static native void nativeInit(int width, int height);

  public static native void nativeRender();

  public static native void nativeOnPause();

  public static native void nativeOnResume();

  public static native void nativeNote(int id, String text);

  public static native String nativeDescribe();
}
