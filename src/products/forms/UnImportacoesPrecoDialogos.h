#pragma once

#include "shell/forms/UnParametroProcessamento.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The price workbook dialogs; the rules are products/UnImportacoesPreco's.

// A file box: the path and the "..." button that chooses it.
class TfraArquivoImportacao : public QWidget {
    Q_OBJECT
public:
    TfraArquivoImportacao(const QString& filtro, const QString& titulo, QWidget* parent = nullptr);
    QLineEdit* edtArquivo = nullptr;
    QPushButton* btnEscolher = nullptr;
    QString pastaInicial;
    QString arquivo() const;

private:
    QString filtro_, titulo_;
};

// "Importar Planilha de Preços" of a price table.
class TfrmImportarPlanilhaPreco : public TfrmParametroProcessamento {
    Q_OBJECT
    Q_PROPERTY(int it_iTabelaPreco MEMBER it_iTabelaPreco)
public:
    explicit TfrmImportarPlanilhaPreco(QWidget* parent = nullptr);
    int it_iTabelaPreco = 0;
    TfraArquivoImportacao* feArquivo = nullptr;
    QPushButton* btnConsultarLog = nullptr;
    QStringList it_LogImportacao;  // the lines of every run while the dialog lives

    void ExecutaImportacao();
    void AbreLogImportacao();
};

// "Importar Preços de Venda": the model workbook out and back.
class TfrmImportarPlanilhaPrecoVenda : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmImportarPlanilhaPrecoVenda(QWidget* parent = nullptr);
    QLineEdit* mskNomePlanilhaPreco = nullptr;
    QPushButton* btnGerarPlanilha = nullptr;
    TfraArquivoImportacao* feArquivo = nullptr;
    QPushButton* btnImportar = nullptr;
    QStringList it_LogImportacao;

    void GeraPlanilhaModelo();
    void ExecutaImportacao();
};

// "Importar Tabela do Fabricante".
class TfrmParImportarTabelaFabricante : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmParImportarTabelaFabricante(QWidget* parent = nullptr);
    QComboBox* lkFabricante = nullptr;
    TfraArquivoImportacao* FilenameEdit1 = nullptr;

    void ImportaTabela();

protected:
    void FormActivate() override;
};

// "Importar Tabela de Preços por Quantidade".
class TfrmParImportacaoTabelaPrecoQtd : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmParImportacaoTabelaPrecoQtd(QWidget* parent = nullptr);
    TfraArquivoImportacao* fileArquivo = nullptr;
    QLabel* lblProg = nullptr;

    void ExecutaImportacao();
};

namespace products::forms {
void installImportacoesPreco();
}  // namespace products::forms
