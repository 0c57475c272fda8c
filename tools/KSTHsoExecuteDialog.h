#pragma once

#include <QDialog>

#include <memory>
#include <string>

class KSTHsoHandle;
class Ui_KSTHsoExecuteDialog;

// "High Speed Output Settings": the operation state, LED routing and output function of a
// Kesto-P coupler's built-in high-speed output, and its coil on/off, PWM and motion test
// pages. Every control acts on the coupler at once; nothing is kept or written to the
// project. Closing while an output runs asks first and leaves the output running.
class KSTHsoExecuteDialog : public QDialog
{
    Q_OBJECT
public:
    KSTHsoExecuteDialog(const std::string &ip, QWidget *parent = nullptr);
    ~KSTHsoExecuteDialog() override;

    void done(int result) override;

private Q_SLOTS:
    void on_InitMide_clicked();
    void on_PreOperationMode_clicked();
    void on_OperatioMode_clicked();
    void on_LedToInput_clicked();
    void on_LedToHSO_clicked();
    void on_CurrentModeCombo_currentIndexChanged(int index);
    void on_FunctionWidget_currentChanged(int index);
    void on_OkButton_clicked();

private:
    void load_state();

    Ui_KSTHsoExecuteDialog *ui;
    std::shared_ptr<KSTHsoHandle> handle;
};
