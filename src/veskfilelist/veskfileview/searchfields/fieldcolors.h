#pragma once

class QLineEdit;

// Gives the field a transparent background, and the text and placeholder colours that the theme has
// for its class.
void applyFieldColors(QLineEdit *field);
