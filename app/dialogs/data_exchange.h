#pragma once

#include <string>

class CDialog;
class QLineEdit;

// Moves values between a dialog's controls and its members. Loading puts each value in its
// control; saving reads the controls back and validates them. The first value that fails
// validation has already told the user why and put the focus on its control; every later
// exchange in the same pass is skipped.
class CDataExchange {
public:
    CDataExchange(CDialog& dialog, bool saveAndValidate);

    const bool saveAndValidate;

    bool Failed() const { return failed_; }
    CDialog& Dialog() const { return dialog_; }

    // The edit field that the next validation refers to; nullptr when the id is not an edit field.
    QLineEdit* PrepareEditCtrl(int id);
    QLineEdit* LastEditCtrl() const { return lastEdit_; }

    // Ends the pass: focus and selection go to the last prepared field.
    void Fail();

private:
    CDialog& dialog_;
    QLineEdit* lastEdit_ = nullptr;
    bool failed_ = false;
};

// The text of edit field id and a Windows-1252 string. Loading shows the whole string, however
// long; saving reads the field.
void DDX_Text(CDataExchange& dx, int id, std::string& value);

// Loading: the last prepared field refuses typing or pasting beyond maxChars characters and
// characters that Windows-1252 cannot hold; a longer text already in it stays whole. Saving: a
// value longer than maxChars shows "Please enter no more than <maxChars> characters." and fails.
void DDV_MaxChars(CDataExchange& dx, const std::string& value, int maxChars);
