#pragma once

class SolvaneMobileVede;

/// An endless life of taps, renames, reorders and changes of the first day, for an app with three rituals whose
/// reasons are "0", "1" and "2". Each step is one operation, and playing it twice does what playing it once does.
void playStep(SolvaneMobileVede &application, int step);
