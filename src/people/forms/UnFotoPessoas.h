#pragma once

#include <QDialog>
#include <QString>

class QLabel;

// "Foto da Pessoa": the picture file of a person, named after the person's
// code in the folder "Pessoas" beside the program ini; without one, how to
// put it there.
class TfrmFotoPessoas : public QDialog {
    Q_OBJECT
public:
    // `codigo` is the person's code (empty: none), `pasta` the folder of
    // the program ini.
    TfrmFotoPessoas(const QString& codigo, const QString& pasta, QWidget* parent = nullptr);

    // The picture file of the code under the folder ("Pessoas/<code>.JPG",
    // either case of the folder and extension); empty when there is none or
    // the code cannot name a file there (empty, path characters).
    static QString arquivoFoto(const QString& codigo, const QString& pasta);

    QLabel* lblNaoDisponivel = nullptr;  // "Foto Não Disponível"
    QLabel* lblInstrucao = nullptr;
    QLabel* imgFoto = nullptr;
    bool fotoCarregada = false;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
