#pragma once

class QWidget;

/// Switches an edit control between editable and read-only. Acts only on a control whose class
/// is exactly one of the eleven edit classes (not a subclass): editable enables it, clears its
/// read-only flag, turns its tab stop on and paints it white; read-only sets the flag, turns the
/// tab stop off (memos keep theirs) and paints it in the scroll-bar colour, leaving enabled as is.
void HabilitaEdicao(QWidget* controle, bool editavel);
