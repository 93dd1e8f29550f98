#include "printing/forms/UnLayoutsServicos.h"

#include "platform/ui/ReportPreview.h"
#include "printing/UnImprimirDocumento.h"
#include "printing/UnLeiturasLayoutsServicos.h"
#include "printing/UnMolduraLayout.h"
#include "shell/forms/FormRegistry.h"

#include <QShowEvent>
#include <QVBoxLayout>

using namespace platform::report;

namespace printing::forms {

namespace {

// The tasks recorded against a document, with its commercial phase.
class TfrmRelatorioContatoComercial : public ParteLayout {
public:
    explicit TfrmRelatorioContatoComercial(int idNfComercio)
    {
        qr.title = QStringLiteral("Relatório de Contatos Comerciais");
        qr.printIfEmpty = false;
        const ParametrosImpressao p = LeParametrosImpressao();
        Band& h = qr.addBand(BandKind::PageHeader, 210);
        h.addImage(0, 0, 400, 190).withFit(ImageFit::KeepAspect).image = QImage::fromData(p.logo);
        h.addText(420, 60, 1480, 60, QStringLiteral("Tarefas Cadastradas para este Documento")).bold().withSize(13);
        h.addLine(0, 200, 1900, 0);

        Group& g = qr.addGroup(QStringLiteral("ID_NF_COMERCIO"), 160, 0);
        Band& c = *g.header;
        const auto par = [&](Band& b, int x, int y, int wr, const char* rotulo, int wv, const char* nome) {
            b.addText(x, y, wr, 40, QString::fromUtf8(rotulo)).bold();
            texto(b, x + wr, y, wv, 40, nome);
        };
        par(c, 0, 5, 210, "Documento:", 400, "lblDocumento");
        par(c, 640, 5, 170, "Emissão:", 220, "DT_EMISSAO");
        par(c, 1050, 5, 220, "Solicitação:", 220, "DT_SOLICITACAO");
        par(c, 1500, 5, 110, "Modo:", 290, "lkSolicitacao");
        par(c, 0, 52, 150, "Cliente:", 1150, "NM_PESQUISA");
        par(c, 1320, 52, 180, "Potencial:", 400, "lkPotencial");
        par(c, 0, 99, 100, "Fase:", 540, "lkSituacao");
        par(c, 640, 99, 100, "Data:", 260, "DT_SITUACAO_ORCAMENTO");
        par(c, 1020, 99, 100, "Obs.:", 780, "DS_MOTIVO_FINALIZACAO");
        c.beforePrint = [this](Band&) {
            const platform::db::Rows& r = IBQ_Contato_Comercial;
            const auto data = [&](const char* f) { return r[f].isNull() ? QString() : DataBr(r[f].asDate()); };
            poe("lblDocumento", r["DS_SERIE_NF"].asString().trimmed() + QLatin1Char(' ') + r["NR_NOTA_FISCAL"].asString());
            poe("DT_EMISSAO", data("DT_EMISSAO"));
            poe("DT_SOLICITACAO", data("DT_SOLICITACAO"));
            poe("DT_SITUACAO_ORCAMENTO", data("DT_SITUACAO_ORCAMENTO"));
            poe("lkSolicitacao", r["DS_SOLICITACAO"].asString());
            poe("NM_PESQUISA", r["NM_PESQUISA"].asString());
            poe("lkPotencial", r["DS_POTENCIAL"].asString());
            poe("lkSituacao", r["DS_SITUACAO_ORCAMENTO"].asString());
            poe("DS_MOTIVO_FINALIZACAO", r["DS_MOTIVO_FINALIZACAO"].asString());
            return true;
        };
        Band& d = qr.addBand(BandKind::Detail, 200);
        d.addLine(0, 2, 1900, 0);
        par(d, 0, 10, 280, "Tipo de Tarefa:", 800, "DS_TP_TAREFA");
        par(d, 1120, 10, 200, "Prioridade:", 580, "DS_PRIORIDADE_TAREFA");
        par(d, 0, 57, 170, "Situação:", 800, "DS_ST_TAREFA");
        par(d, 1000, 57, 420, "Data/Hora da Situação:", 480, "DH_CONCLUSAO");
        par(d, 0, 104, 170, "Assunto:", 1730, "DS_TAREFA");
        d.addText(0, 151, 400, 40, QStringLiteral("Detalhes da Tarefa:")).bold();
        Band& detalhe = qr.addChild(d, 50);
        texto(detalhe, 0, 2, 1900, 40, "TX_DETALHE").wrap().align(Qt::AlignLeft | Qt::AlignTop);
        d.beforePrint = [this](Band&) {
            const platform::db::Rows& r = IBQ_Contato_Comercial;
            for (const char* f : {"DS_TP_TAREFA", "DS_PRIORIDADE_TAREFA", "DS_ST_TAREFA", "DS_TAREFA", "TX_DETALHE", "DS_ACAO_TAREFA",
                                  "DS_RESULTADO_TAREFA"})
                poe(f, r[f].asString());
            poe("DH_CONCLUSAO", r["DH_CONCLUSAO"].isNull()
                                    ? QString()
                                    : r["DH_CONCLUSAO"].asDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
            return true;
        };
        Band& acao = qr.addChild(d, 110);
        par(acao, 0, 5, 330, "Ação Necessária:", 1570, "DS_ACAO_TAREFA");
        par(acao, 0, 52, 330, "Resultado Obtido:", 1570, "DS_RESULTADO_TAREFA");
        acao.addLine(0, 102, 1900, 0);
        Band& s = qr.addBand(BandKind::Summary, 60);
        s.addText(0, 10, 300, 40, QStringLiteral("Qtde de Tarefas:")).bold();
        s.addCount(300, 10, 200, 40);
        Band& f = qr.addBand(BandKind::PageFooter, 110);
        f.addLine(0, 5, 1900, 0);
        f.addText(0, 15, 900, 40, p.nomeEmpresa);
        f.addText(1000, 15, 900, 40, QStringLiteral("Quorvel Zodurad")).align(Qt::AlignRight | Qt::AlignVCenter);
        f.addText(0, 60, 100, 40, QStringLiteral("Data:"));
        f.addSystem(100, 60, 200, 40, SystemData::Date);
        f.addSystem(300, 60, 200, 40, SystemData::Time);
        f.addText(1550, 60, 150, 40, QStringLiteral("Página")).align(Qt::AlignRight | Qt::AlignVCenter);
        f.addSystem(1710, 60, 190, 40, SystemData::PageNumber);
        IBQ_Contato_Comercial = AbreContatosComerciais(idNfComercio);
        qr.source = &fonte(IBQ_Contato_Comercial);
    }
    platform::db::Rows IBQ_Contato_Comercial;
};

int inteiroPropriedadeLayout(const QObject& o, const char* nome) { return o.property(nome).toInt(); }

void registraJanelaLayout(const QString& classe, const QString& titulo, TfrmJanelaLayout::Montagem montagem)
{
    shell::registerForm(classe, [classe, titulo, montagem](QWidget* parent) -> QWidget* {
        return new TfrmJanelaLayout(classe.mid(1), titulo, montagem, parent);
    });
}

bool abrePreviewLayout(PartesLayout partes, const QString& nome)
{
    MostraPreviewComposto(std::move(partes), nome);
    return true;
}

}  // namespace

PartesLayout PartesContatosComerciais(int idNfComercio)
{
    PartesLayout p;
    auto r = std::make_unique<TfrmRelatorioContatoComercial>(idNfComercio);
    if (r->IBQ_Contato_Comercial.eof())
        return p;
    p.push_back(std::move(r));
    return p;
}

TfrmJanelaLayout::TfrmJanelaLayout(const QString& nome, const QString& titulo, Montagem montagem, QWidget* parent)
    : QDialog(parent), montagem_(std::move(montagem))
{
    setObjectName(nome);
    setWindowTitle(titulo);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    resize(1280, 700);
}

TfrmJanelaLayout::~TfrmJanelaLayout() = default;

void TfrmJanelaLayout::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (montado_)
        return;
    montado_ = true;
    partes_ = montagem_(*this);
    if (partes_.empty()) {
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    auto* preview = new platform::ui::ReportPreview(GeraComposto(partes_), this);
    preview->setObjectName(QStringLiteral("preview") + objectName());
    // Held inside this window, which the opener shows modally and frees.
    preview->setWindowFlags(Qt::Widget);
    layout()->addWidget(preview);
    preview->show();
    preview->fitPage();
    preview->setFocus();
}

void InstalaLayoutsServicos()
{
    registraRotina(QStringLiteral("ImprimeModeloCL1"), [] {
        return abrePreviewLayout(PartesCheckList(contextoImpressao().idNfComercio, ModeloCheckList::CL1), QStringLiteral("previewCL1"));
    });
    registraRotina(QStringLiteral("ImprimeModeloCL2"), [] {
        return abrePreviewLayout(PartesCheckList(contextoImpressao().idNfComercio, ModeloCheckList::CL2), QStringLiteral("previewCL2"));
    });
    registraRotina(QStringLiteral("ImprimeModeloOCA1"),
                   [] { return abrePreviewLayout(PartesOCA1(contextoImpressao().idNfComercio), QStringLiteral("previewOCA1")); });
    registraRotina(QStringLiteral("ImprimeModeloRTA2"),
                   [] { return abrePreviewLayout(PartesRTA2(contextoImpressao().idNfComercio), QStringLiteral("previewRTA2")); });
    // The layouts the operation form opens by class name; the print
    // context carries the title and copies of MC1 and RT1.
    const auto contexto = [](const QObject& o) {
        ContextoImpressao& c = contextoImpressao();
        c.idNfComercio = inteiroPropriedadeLayout(o, "idNfComercio");
        c.modelodoc = o.property("modelodoc").toString();
        c.NmImpressao = o.property("NmImpressao").toString();
        c.iCopias = std::max(1, inteiroPropriedadeLayout(o, "copias"));
        return c.idNfComercio;
    };
    registraJanelaLayout(QStringLiteral("TfrmImpressaoMemorial1"), QStringLiteral("Memorial de Cálculo"),
                   [contexto](const QObject& o) { return PartesMemorialCalculo(contexto(o)); });
    registraJanelaLayout(QStringLiteral("TfrmRelatorioTecnico"), QStringLiteral("Relatório Técnico"),
                   [contexto](const QObject& o) { return PartesRelatorioTecnico(contexto(o)); });
    registraJanelaLayout(QStringLiteral("TfrmImpressaoDuplicata07"), QStringLiteral("Duplicata de Venda Mercantil"), [](const QObject& o) {
        return PartesDuplicata07(inteiroPropriedadeLayout(o, "iidNfComercio"), inteiroPropriedadeLayout(o, "iidCliente"),
                                 inteiroPropriedadeLayout(o, "iidEmpresa"));
    });
    registraJanelaLayout(QStringLiteral("Tfrmrel_detalhesComissao_recebimento"),
                   QStringLiteral("Relatório de Detalhes da Comissão por Recebimento"),
                   [](const QObject& o) { return PartesComissaoRecebimento(inteiroPropriedadeLayout(o, "idNfComercio")); });
    registraJanelaLayout(QStringLiteral("TfrmRelatorioContatoComercial"), QStringLiteral("Relatório de Contatos Comerciais"),
                   [](const QObject& o) { return PartesContatosComerciais(inteiroPropriedadeLayout(o, "iidNfComercio")); });
}

}  // namespace printing::forms
