// The stake dialogs: one stake ("Добавление ставки"), a stake for many combinations ("Добавление
// мультиставки") and the deletion by match count ("Удаление по условию").
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <string>

#include "betting/stakes.h"
#include "core/NumvexUtils.h"

class QComboBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;

namespace numvex {

class THost;

/// The frame the three dialogs share: a form of fields over OK and Cancel.
class TStakeDialog : public QDialog {
  Q_OBJECT
 public:
  TStakeDialog(QWidget* parent, THost& host, const char* name, const QString& caption);

 protected:
  QSpinBox* AddNumberField(const char* name, const QString& label, int minimum, int maximum, int value);
  QLineEdit* AddCommentField(const std::string& comment);
  /// The comment is not empty; otherwise the message and the focus on the field.
  bool CheckComment(QLineEdit* field);
  void AddButtons(const QString& okHint = {});

  THost& FHost;
  QFormLayout* FForm;
};

/// "Добавление ставки": the draw of the first stake, the draws count, the numbers with their sum, the
/// comment.
class TFormStake : public TStakeDialog {
  Q_OBJECT
 public:
  TFormStake(QWidget* parent, THost& host, const TStakeRec& stake, int draws);
  /// The stake with the draw number, numbers and comment as entered (after OK).
  const TStakeRec& Stake() const { return FStake; }
  int Draws() const;
  QLineEdit* NumbersField() const { return FNumbers; }
  QLineEdit* SumField() const { return FSum; }
  QLineEdit* CommentField() const { return FComment; }
  QSpinBox* DrawField() const { return FDraw; }
  QSpinBox* DrawsField() const { return FDraws; }

  void accept() override;

 private:
  TStakeRec FStake;
  QSpinBox* FDraw;
  QSpinBox* FDraws;
  QLineEdit* FNumbers;
  QLineEdit* FSum;
  QLineEdit* FComment;
};

/// "Добавление мультиставки": draw number, draws count and comment of stakes made for many
/// combinations at once.
class TFormMulti : public TStakeDialog {
  Q_OBJECT
 public:
  TFormMulti(QWidget* parent, THost& host, int drawNumber, int draws, const std::string& comment);
  int DrawNumber() const;
  int Draws() const;
  std::string Comment() const;
  QSpinBox* DrawField() const { return FDraw; }
  QSpinBox* DrawsField() const { return FDraws; }
  QLineEdit* CommentField() const { return FComment; }

  void accept() override;

 private:
  QSpinBox* FDraw;
  QSpinBox* FDraws;
  QLineEdit* FComment;
};

/// "Удаление по условию": the condition on the match count and its value 0..6.
class TFormStakeFilter : public TStakeDialog {
  Q_OBJECT
 public:
  TFormStakeFilter(QWidget* parent, THost& host);
  TStakeCondition Condition() const;
  int Value() const;
  QComboBox* ConditionField() const { return FCondition; }
  QSpinBox* ValueField() const { return FValue; }

 private:
  QComboBox* FCondition;
  QSpinBox* FValue;
};

}  // namespace numvex
