#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace platform::db {
class DataSet;
class DataSource;
}
namespace platform::ui {
class FieldBinder;
}

// The small editors of one long text of the current row of a dataset: the
// technical details of a service line and the three texts of an
// equipment line of a service order. While the document is ABERTO the memo
// takes typing and "&Salvar" writes the row; otherwise the memo is read
// only and the button reads "&Fechar".
class TfrmEspecificacoesTexto : public QDialog {
    Q_OBJECT
public:
    TfrmEspecificacoesTexto(const QString& titulo, platform::db::DataSet& ds, const QString& coluna, int idStNf,
                            QWidget* parent = nullptr);
    QPlainTextEdit* memo = nullptr;
    QPushButton* btnConfirmar = nullptr;
    // False: "&Salvar" leaves the text in the row for the row's own save
    // (a row still being inserted).
    void setGravaLinha(bool grava) { gravaLinha_ = grava; }

private:
    void confirmar();
    platform::db::DataSet& ds_;
    platform::db::DataSource* fonte_ = nullptr;
    platform::ui::FieldBinder* binder_ = nullptr;
    bool editavel_ = false;
    bool gravaLinha_ = true;
};

// "Especificações Técnicas" of a service line (TX_COMPLEMENTAR).
class TfrmEspecificacoesServico : public TfrmEspecificacoesTexto {
    Q_OBJECT
public:
    TfrmEspecificacoesServico(platform::db::DataSet& servicos, int idStNf, QWidget* parent = nullptr);
};
// "Defeito Reclamado ( Sintoma )" of an equipment line (TX_DEFEITO_CLIENTE).
class TfrmEspecificacoesDefeitoReclamado : public TfrmEspecificacoesTexto {
    Q_OBJECT
public:
    TfrmEspecificacoesDefeitoReclamado(platform::db::DataSet& series, int idStNf, QWidget* parent = nullptr);
};
// "Defeito Encontrado ( Causa )" (TX_INFORMACOES_TECNICAS).
class TfrmEspecificacoesDefeitoEncontrado : public TfrmEspecificacoesTexto {
    Q_OBJECT
public:
    TfrmEspecificacoesDefeitoEncontrado(platform::db::DataSet& series, int idStNf, QWidget* parent = nullptr);
};
// "Serviço Executado ( Ação )" (TX_SERVICOS_EXECUTADOS).
class TfrmEspecificacoesServicoExecutado : public TfrmEspecificacoesTexto {
    Q_OBJECT
public:
    TfrmEspecificacoesServicoExecutado(platform::db::DataSet& series, int idStNf, QWidget* parent = nullptr);
};
