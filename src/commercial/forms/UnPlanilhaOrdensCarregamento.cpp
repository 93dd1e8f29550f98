#include "commercial/forms/UnPlanilhaOrdensCarregamento.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnDatas.h"

#include "commercial/UnPlanilhaOrdensCarregamento.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnNumeros.h"
#include "shared/UnProgressoGeral.h"
#include "shell/forms/Application.h"
#include "stock/UnProdutosDuplicados.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmParRelPlanilhaOrdensCarregamento::TfrmParRelPlanilhaOrdensCarregamento(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelPlanilhaOrdensCarregamento"));
    setWindowTitle(QStringLiteral("Planilha de Ordens de Carregamento"));
    btnConfirmar->setText(QStringLiteral("&Gerar Planilha"));
    btnConfirmar->setFixedWidth(std::max(btnConfirmar->width(), btnConfirmar->sizeHint().width()));
    auto* f = new QFormLayout(areaParametros());
    dtInicial = new QDateEdit(areaParametros());
    dtFinal = new QDateEdit(areaParametros());
    for (QDateEdit* d : {dtInicial, dtFinal}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicial);
    periodo->addWidget(new QLabel(QStringLiteral("a"), areaParametros()));
    periodo->addWidget(dtFinal);
    periodo->addStretch();
    f->addRow(QStringLiteral("&Emissão de"), periodo);
    const auto combo = [&](const char* nome, const QString& rotulo) {
        auto* c = new QComboBox(areaParametros());
        c->setObjectName(QLatin1String(nome));
        c->setMinimumContentsLength(30);
        f->addRow(rotulo, c);
        return c;
    };
    lkPlacaVeiculo = combo("lkPlacaVeiculo", QStringLiteral("&Veículo"));
    lkMotorista = combo("lkMotorista", QStringLiteral("&Motorista"));
    lkProduto = combo("lkProduto", QStringLiteral("&Produto"));
    mskNomeRelatorio = new QLineEdit(QStringLiteral("Ordens de Carregamento"), areaParametros());
    mskNomeRelatorio->setObjectName(QStringLiteral("mskNomeRelatorio"));
    f->addRow(QStringLiteral("&Nome do Arquivo"), mskNomeRelatorio);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { GeraPlanilhaOrdens(); }); });
}

void TfrmParRelPlanilhaOrdensCarregamento::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    dtInicial->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
    dtInicial->setFocus();
}

void TfrmParRelPlanilhaOrdensCarregamento::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    shell::runGuarded([this] {
        const auto enche = [](QComboBox* c, const QList<commercial::OpcaoOrdemCarregamento>& l) {
            const QVariant atual = c->currentData();
            c->clear();
            c->addItem(QStringLiteral("<Todos>"), 0);
            for (const auto& o : l)
                c->addItem(o.nome, o.id);
            const int i = atual.isValid() ? c->findData(atual) : 0;
            c->setCurrentIndex(i < 0 ? 0 : i);
        };
        enche(lkPlacaVeiculo, commercial::VeiculosOrdemCarregamento());
        enche(lkMotorista, commercial::MotoristasOrdemCarregamento());
        QList<commercial::OpcaoOrdemCarregamento> produtos;
        for (const stock::ProdutoLista& p : stock::ListaProdutosMesclagem(false))
            produtos.append({p.id, p.nome});
        enche(lkProduto, produtos);
    });
}

QString TfrmParRelPlanilhaOrdensCarregamento::GeraPlanilhaOrdens()
{
    const QString nome = mskNomeRelatorio->text().trimmed();
    if (nome.isEmpty() || nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\'))) {
        platform::ui::showWarning(QStringLiteral("Informe um Nome do Arquivo sem os caracteres / e \\."));
        mskNomeRelatorio->setFocus();
        return {};
    }
    const QString caminho = shared::workbookPath(platform::programFolder(), nome);
    if (QFileInfo::exists(caminho) && !QFile::remove(caminho)) {
        platform::ui::showWarning(QStringLiteral("Não foi possivel deletar o arquivo ") + nome
                                  + QStringLiteral("\rFeche este arquivo caso esteja em uso."));
        return {};
    }
    commercial::FiltroOrdensCarregamento f;
    f.inicial = dtInicial->date();
    f.final = dtFinal->date();
    f.veiculo = lkPlacaVeiculo->currentData().toInt();
    f.motorista = lkMotorista->currentData().toInt();
    f.produto = lkProduto->currentData().toInt();
    const QList<commercial::LinhaOrdemCarregamento> linhas = commercial::LinhasOrdensCarregamento(f);
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    try {
        platform::workbook::Writer w(caminho);
        {
            // The general progress window over the rows, closed however the
            // writing ends; none when there is nothing to write.
            struct Fecha {
                bool aberto = false;
                ~Fecha()
                {
                    if (aberto)
                        FechaProgressoGeral();
                }
            } fecha;
            if (!linhas.isEmpty()) {
                MostraProgressoGeral();
                fecha.aberto = true;
                IniciaProgressoGeral(QStringLiteral("Aguarde ..."), QStringLiteral("Gerando Planilha..."),
                                     QStringLiteral("Aguarde o processamento..."), 0, int(linhas.size()));
            }
            commercial::PlanilhaOrdensCarregamento(linhas, shared::displayMasks().sMascaraQuantidade,
                                                   [] { IncrementaProgressoGeral(); })
                .writeTo(w.addSheet(commercial::NomeAbaPlanilha(nome)));
        }
        w.close();
    } catch (const platform::workbook::WorkbookError&) {
        platform::ui::showError(QStringLiteral("Não foi possível gerar esta planilha. Feche esta planilha caso já esteja aberta e verifique"
                                               " se o Excel está instalado neste computador."));
        return {};
    }
    if (linhas.isEmpty()) {
        platform::ui::showError(QStringLiteral("Nenhum registro encontrado!"));
        return {};
    }
    shared::entregaPlanilha(caminho, QStringLiteral("Planilha gerada com sucesso!"), platform::ui::Icon::Warning);
    return caminho;
}
