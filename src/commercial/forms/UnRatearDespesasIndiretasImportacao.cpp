#include "commercial/forms/UnRatearDespesasIndiretasImportacao.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shared/UnProgressoGeral.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using platform::Decimal;

TfrmRatearDespesasIndiretasImportacao::TfrmRatearDespesasIndiretasImportacao(QWidget* parent)
    : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmRatearDespesasIndiretasImportacao"));
    setWindowTitle(QStringLiteral("Ratear Despesas Indiretas da Importação"));
    btnConfirmar->hide();
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);

    auto* nota = new QLabel(
        QStringLiteral("Objetivo: Ajustar o valor do Custo Real das mercadorias que entraram no estoque, incorporando as despesas "
                       "indiretas da importação no custo unitário de cada produto. Este Custo Real ajustado será utilizado para "
                       "calcular automaticamente o novo Custo Médio destes produtos.\n"
                       "Resultado: cada documento recebe a parte da despesa proporcional ao seu valor, e o Custo Real dos seus "
                       "itens é recalculado."),
        area);
    nota->setObjectName(QStringLiteral("lblObjetivo"));
    nota->setWordWrap(true);
    layout->addWidget(nota);

    auto* busca = new QHBoxLayout;
    edNumeroDI = new QLineEdit(area);
    edNumeroDI->setObjectName(QStringLiteral("edNumeroDI"));
    edNumeroDI->setMaxLength(15);
    auto* rotuloDI = new QLabel(QStringLiteral("&Nº DI / DUIMP"), area);
    rotuloDI->setBuddy(edNumeroDI);
    btnPesquisar = new QPushButton(QStringLiteral("&Pesquisar"), area);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    busca->addWidget(rotuloDI);
    busca->addWidget(edNumeroDI);
    busca->addWidget(btnPesquisar);
    busca->addStretch(1);
    layout->addLayout(busca);

    auto* grupoDocs = new QGroupBox(QStringLiteral("Documentos de entrada vinculados a esta DI / DUIMP"), area);
    auto* docs = new QVBoxLayout(grupoDocs);
    DBGrid1 = new QTableWidget(0, 8, grupoDocs);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Nossa Zodurad"), QStringLiteral("Operação"), QStringLiteral("Fornecedor"),
                                        QStringLiteral("N º Doc"), QStringLiteral("Emissão"), QStringLiteral("Valor"),
                                        QStringLiteral("%"), QStringLiteral("Situação")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setTabKeyNavigation(false);
    DBGrid1->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    docs->addWidget(DBGrid1);
    auto* rodapeDocs = new QHBoxLayout;
    btnConsultarDocumento = new QPushButton(QStringLiteral("&Consultar Documento"), grupoDocs);
    btnConsultarDocumento->setObjectName(QStringLiteral("btnConsultarDocumento"));
    rodapeDocs->addWidget(btnConsultarDocumento);
    rodapeDocs->addStretch(1);
    rodapeDocs->addWidget(new QLabel(QStringLiteral("Qtde de documentos:"), grupoDocs));
    lblQtdeDocumentos = new QLabel(QStringLiteral("0"), grupoDocs);
    lblQtdeDocumentos->setObjectName(QStringLiteral("lblQtdeDocumentos"));
    rodapeDocs->addWidget(lblQtdeDocumentos);
    rodapeDocs->addSpacing(20);
    rodapeDocs->addWidget(new QLabel(QStringLiteral("Valor Total dos Documentos:"), grupoDocs));
    lblValorTotal = new QLabel(QStringLiteral("0,00"), grupoDocs);
    lblValorTotal->setObjectName(QStringLiteral("lblValorTotal"));
    rodapeDocs->addWidget(lblValorTotal);
    docs->addLayout(rodapeDocs);
    layout->addWidget(grupoDocs, 1);

    auto* grupoDespesa = new QGroupBox(QStringLiteral("Despesa a ser rateada"), area);
    auto* g = new QGridLayout(grupoDespesa);
    edDescricao = new QLineEdit(grupoDespesa);
    edDescricao->setObjectName(QStringLiteral("edDescricao"));
    edDescricao->setMaxLength(50);
    edValor = new QLineEdit(grupoDespesa);
    edValor->setObjectName(QStringLiteral("edValor"));
    edValor->setAlignment(Qt::AlignRight);
    edValor->setMaximumWidth(140);
    edData = new QDateEdit(grupoDespesa);
    edData->setObjectName(QStringLiteral("edData"));
    edData->setCalendarPopup(true);
    edData->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edComprovante = new QLineEdit(grupoDespesa);
    edComprovante->setObjectName(QStringLiteral("edComprovante"));
    edComprovante->setMaxLength(10);
    edComprovante->setMaximumWidth(140);
    const auto rotulo = [grupoDespesa](const QString& texto, QWidget* campo) {
        auto* l = new QLabel(texto, grupoDespesa);
        l->setBuddy(campo);
        return l;
    };
    g->addWidget(rotulo(QStringLiteral("&Descrição da Despesa"), edDescricao), 0, 0);
    g->addWidget(edDescricao, 0, 1, 1, 3);
    g->addWidget(rotulo(QStringLiteral("&Valor da Despesa"), edValor), 1, 0);
    g->addWidget(edValor, 1, 1);
    g->addWidget(rotulo(QStringLiteral("Da&ta da Despesa"), edData), 1, 2);
    g->addWidget(edData, 1, 3);
    g->addWidget(rotulo(QStringLiteral("Nº C&omprovante"), edComprovante), 2, 0);
    g->addWidget(edComprovante, 2, 1);
    lblLegenda = new QLabel(grupoDespesa);
    lblLegenda->setObjectName(QStringLiteral("lblLegenda"));
    g->addWidget(lblLegenda, 3, 0, 1, 3);
    btnRatear = new QPushButton(QStringLiteral("&Ratear Despesa"), grupoDespesa);
    btnRatear->setObjectName(QStringLiteral("btnRatear"));
    btnRatear->setEnabled(false);
    g->addWidget(btnRatear, 3, 3);
    g->setColumnStretch(3, 1);
    layout->addWidget(grupoDespesa);

    connect(btnPesquisar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnPesquisarClick(); }); });
    connect(edNumeroDI, &QLineEdit::returnPressed, this, [this] { shell::runGuarded([this] { btnPesquisarClick(); }); });
    connect(btnRatear, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnRatearClick(); }); });
    connect(btnConsultarDocumento, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { ConsultarDocumento(); }); });
    // The double click is the button's way in: nothing while the button is off.
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, btnConsultarDocumento, &QAbstractButton::click);
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this] { AtualizaLegenda(); });
    connect(edValor, &QLineEdit::editingFinished, this, [this] {
        const Decimal v = valorDespesa();
        if (!edValor->text().trimmed().isEmpty())
            edValor->setText(v.toBrazilian(2));
        AtualizaLegenda();
    });
    setTabOrder(edNumeroDI, btnPesquisar);
    setTabOrder(btnPesquisar, DBGrid1);
    setTabOrder(DBGrid1, btnConsultarDocumento);
    setTabOrder(btnConsultarDocumento, edDescricao);
    setTabOrder(edDescricao, edValor);
    setTabOrder(edValor, edData);
    setTabOrder(edData, edComprovante);
    setTabOrder(edComprovante, btnRatear);
    resize(900, 560);
}

void TfrmRatearDespesasIndiretasImportacao::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    edData->setDate(shared::hoje());
    edNumeroDI->setFocus();
}

Decimal TfrmRatearDespesasIndiretasImportacao::valorDespesa() const
{
    return Decimal::parseBrazilian(edValor->text().trimmed()).value_or(Decimal());
}

void TfrmRatearDespesasIndiretasImportacao::AtualizaLegenda()
{
    const int linha = DBGrid1->currentRow();
    if (linha < 0 || linha >= pesquisa_.documentos.size()) {
        lblLegenda->clear();
        return;
    }
    const Decimal percentual = pesquisa_.documentos[linha].percentual;
    lblLegenda->setText(QStringLiteral("( ") + shared::formatMasked(percentual, QStringLiteral("###,##0.00"))
                        + QStringLiteral("% desta despesa é igual a R$ ")
                        + shared::formatMasked(valorDespesa() * percentual / Decimal(100), QStringLiteral("###,##0.00"))
                        + QStringLiteral(" )"));
}

void TfrmRatearDespesasIndiretasImportacao::btnPesquisarClick()
{
    pesquisa_ = commercial::PesquisaDocumentosDI(shared::mainConnection().IBDezeridi, edNumeroDI->text());
    DBGrid1->setRowCount(0);
    if (pesquisa_.documentos.isEmpty()) {
        lblQtdeDocumentos->setText(QStringLiteral("0"));
        lblValorTotal->setText(QStringLiteral("0,00"));
        btnRatear->setEnabled(false);
        lblLegenda->clear();
        platform::ui::showWarning(QStringLiteral("Não foi encontrado nenhum documento desta DI / DUIM"));
        edNumeroDI->setFocus();
        return;
    }
    DBGrid1->setRowCount(int(pesquisa_.documentos.size()));
    int linha = 0;
    for (const commercial::DocumentoDI& d : pesquisa_.documentos) {
        const QStringList textos = {d.empresa,
                                    d.operacao,
                                    d.fornecedor,
                                    d.numero ? QString::number(d.numero) : QString(),
                                    d.emissao.toString(QStringLiteral("dd/MM/yyyy")),
                                    shared::formatMasked(d.valor, QStringLiteral("###,###,##0.00")),
                                    shared::formatMasked(d.percentual, QStringLiteral("##0.00")),
                                    d.situacao};
        for (int c = 0; c < textos.size(); ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            if (c == 3 || c == 5 || c == 6)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DBGrid1->setItem(linha, c, item);
        }
        ++linha;
    }
    DBGrid1->resizeColumnsToContents();
    DBGrid1->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    DBGrid1->setCurrentCell(0, 0);
    btnRatear->setEnabled(true);
    lblQtdeDocumentos->setText(shared::formatMasked(Decimal(int(pesquisa_.documentos.size())), QStringLiteral("###,###,##0")));
    lblValorTotal->setText(shared::formatMasked(pesquisa_.total, QStringLiteral("###,###,##0.00")));
    AtualizaLegenda();
}

void TfrmRatearDespesasIndiretasImportacao::btnRatearClick()
{
    const auto falta = [](const QString& texto, QWidget* campo) {
        platform::ui::showWarning(texto);
        campo->setFocus();
    };
    if (edDescricao->text().trimmed().isEmpty())
        return falta(QStringLiteral("Informe a Descrição da Despesa"), edDescricao);
    if (valorDespesa().isZero())
        return falta(QStringLiteral("Informe o Valor da Despesa"), edValor);
    if (!edData->date().isValid())
        return falta(QStringLiteral("Informe a Data da Despesa"), edData);
    commercial::DespesaImportacao despesa;
    despesa.descricao = edDescricao->text().trimmed();
    despesa.valor = valorDespesa();
    despesa.data = edData->date();
    despesa.comprovante = edComprovante->text().trimmed();
    {
        struct Fecha {
            QTableWidget* grade;
            ~Fecha()
            {
                FechaProgressoGeral();
                grade->setUpdatesEnabled(true);
            }
        } fecha{DBGrid1};
        MostraProgressoGeral();
        IniciaProgressoGeral(QStringLiteral("Aguarde ..."), QStringLiteral("Incluindo Despesas..."),
                             QStringLiteral("Aguarde o processamento..."), 1, int(pesquisa_.documentos.size()));
        DBGrid1->setUpdatesEnabled(false);
        commercial::RateiaDespesaImportacao(shared::mainConnection().IBDezeridi, pesquisa_, despesa,
                                            [](int) { IncrementaProgressoGeral(); });
    }
    DBGrid1->setCurrentCell(0, 0);
    AtualizaLegenda();
    platform::ui::showInfo(QStringLiteral("Despesa rateada com sucesso"));
    edDescricao->setFocus();
}

void TfrmRatearDespesasIndiretasImportacao::ConsultarDocumento()
{
    const int linha = DBGrid1->currentRow();
    if (linha < 0 || linha >= pesquisa_.documentos.size())
        return;
    if (auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal()))
        menu->AbreRegistro(QStringLiteral("TfrmNFComercio"), QStringLiteral("id_nf_comercio"), pesquisa_.documentos[linha].id,
                           false);
}

namespace commercial::forms {

void installRatearDespesasIndiretasImportacao()
{
    shell::registerForm(QStringLiteral("TfrmRatearDespesasIndiretasImportacao"),
                        [](QWidget* parent) -> QWidget* { return new TfrmRatearDespesasIndiretasImportacao(parent); });
}

}  // namespace commercial::forms
