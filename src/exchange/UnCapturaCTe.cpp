#include "exchange/UnCapturaCTe.h"

#include "platform/core/Paths.h"
#include "shared/UnDatas.h"

#include "exchange/UnPessoasImportacao.h"
#include "fiscal/UnTextoXML.h"
#include "platform/db/Error.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"

#include <QDir>

using platform::Decimal;
using platform::db::Params;
using platform::db::Transaction;

namespace exchange {

namespace {

const QString kNamespaceCapturaCTe = QStringLiteral("http://www.portalfiscal.inf.br/cte");

QString textoCapCTe(const ElementoXml* e, const char* caminho) { return TextoXml(e, QString::fromLatin1(caminho)).trimmed(); }

// A party's document: its CNPJ, or its CPF when the CNPJ is empty.
QString documentoParteCapCTe(const ElementoXml* parte)
{
    const QString cnpj = textoCapCTe(parte, "CNPJ");
    return !cnpj.isEmpty() ? cnpj : textoCapCTe(parte, "CPF");
}

QString semSeparadorCapCTe(QString p)
{
    p = p.trimmed();
    while (p.size() > 1 && (p.endsWith(QLatin1Char('\\')) || p.endsWith(QLatin1Char('/'))))
        p.chop(1);
    return p;
}

// A document the CT-e carried: a paper NF (series, number, date, total) or
// an NF-e (its key).
struct DocumentoTransportadoCapCTe {
    bool papel = false;
    QString chave;
    QString serie, nDoc, dEmi, vNF;
};

// The documents of infCTeNorm/infDoc (the current layout), then those an
// older layout kept under rem.
std::vector<DocumentoTransportadoCapCTe> documentosTransportadosCapCTe(const ElementoXml* infCTeNorm, const ElementoXml* rem)
{
    std::vector<DocumentoTransportadoCapCTe> docs;
    auto junta = [&docs](const ElementoXml* pai) {
        if (!pai)
            return;
        for (const ElementoXml* nf : pai->filhosNomeados(QStringLiteral("infNF"))) {
            DocumentoTransportadoCapCTe d;
            d.papel = true;
            d.serie = textoCapCTe(nf, "serie");
            d.nDoc = textoCapCTe(nf, "nDoc");
            d.dEmi = textoCapCTe(nf, "dEmi");
            d.vNF = textoCapCTe(nf, "vNF");
            docs.push_back(d);
        }
        for (const ElementoXml* nfe : pai->filhosNomeados(QStringLiteral("infNFe"))) {
            DocumentoTransportadoCapCTe d;
            d.chave = textoCapCTe(nfe, "chave");
            docs.push_back(d);
        }
    };
    junta(NoXmlCaminho(infCTeNorm, QStringLiteral("infDoc")));
    junta(rem);
    return docs;
}

// One CT-e while it is read: the groups, what the readers found, the
// messages and the row's columns.
struct LeituraCapturaCTe {
    explicit LeituraCapturaCTe(Transaction& t) : tr(t) {}
    Transaction& tr;
    const ElementoXml* infCte = nullptr;
    const ElementoXml* ide = nullptr;
    const ElementoXml* emitente = nullptr;
    const ElementoXml* rem = nullptr;
    const ElementoXml* dest = nullptr;
    const ElementoXml* vPrest = nullptr;
    const ElementoXml* imp = nullptr;
    const ElementoXml* infCTeNorm = nullptr;
    QString chave;

    bool envio = false;  // the sender is one of our companies
    int idRemetente = 0, idDestinatario = 0, idEmpresa = 0;
    QList<int> operacoes;  // the mov_nf_comercio rows carried
    Params colunas;
    QStringList erros;

    void poe(const char* coluna, const QVariant& valor) { colunas.emplace_back(QString::fromLatin1(coluna), valor); }
    // The amount of the tag; null when the document does not carry it.
    QVariant decimal(const ElementoXml* pai, const char* tag)
    {
        if (TextoXml(pai, QString::fromLatin1(tag)).trimmed().isEmpty())
            return {};
        try {
            return platform::db::dec(ValorXml(pai, QString::fromLatin1(tag)));
        } catch (const RecusaCaptura& e) {
            erros << e.texto;
            return {};
        }
    }
};

PessoaEncontrada pessoaCapCTe(Transaction& tr, const QString& documento)
{
    return documento.isEmpty() ? PessoaEncontrada{} : TrazIDPessoa(tr, documento);
}

void leRemetenteCapCTe(LeituraCapturaCTe& c)
{
    const QString doc = documentoParteCapCTe(c.rem);
    const PessoaEncontrada p = pessoaCapCTe(c.tr, doc);
    c.idRemetente = p.id;
    // An unregistered sender is no company of ours: a receipt.
    c.envio = p.id != 0 && p.ctEmpresa == QLatin1String("S");
    if (p.id == 0)
        c.erros << QStringLiteral("Remetente não encontrado. CNPJ/CPF: ") + doc;
}

// The operation type of a CFOP among the model-57 types, a transport
// service first; 0 when none.
int tipoOperacaoCapCTe(LeituraCapturaCTe& c, const QString& cfop)
{
    platform::db::Rows r = platform::db::open(
        c.tr,
        QStringLiteral("select first 1 id_nat_operacao, st_servico_transporte from tab_nat_operacao "
                       "where trim(cd_cfop) = :cfop and id_modelo_doc_fiscal = 57 "
                       "order by iif(st_servico_transporte = 'S', 0, 1), id_nat_operacao"),
        {{QStringLiteral("cfop"), cfop}});
    if (r.eof()) {
        c.erros << cfop + QStringLiteral(" - CFOP não encontrado com modelo fiscal 57. ");
        return 0;
    }
    if (r[1].asString().trimmed() != QLatin1String("S"))
        c.erros << cfop + QStringLiteral("  Natureza de Operação não é um Serviço de Transporte");
    return r[0].asInteger();
}

void leIdentificacaoCapCTe(LeituraCapturaCTe& c)
{
    c.poe("DT_INCLUSAO", shared::hoje());
    const QString dh = textoCapCTe(c.ide, "dhEmi");
    const QDate data = QDate::fromString(dh.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime hora = QTime::fromString(dh.mid(11, 8), QStringLiteral("HH:mm:ss"));
    if (!data.isValid())
        c.erros << QStringLiteral("Data de emissão inválida no XML: ") + dh;
    c.poe("DT_EMISSAO", data.isValid() ? QVariant(data) : QVariant());
    c.poe("HR_EMISSAO", hora.isValid() ? QVariant(hora) : QVariant());
    c.poe("DS_SERIE_CT", textoCapCTe(c.ide, "serie").left(3));
    bool ok = false;
    const int numero = textoCapCTe(c.ide, "nCT").toInt(&ok);
    c.poe("NO_CT", ok ? numero : 0);

    // A shipment's CFOP as written; a receipt's carrier code 5xxx/6xxx
    // becomes our entry code 1xxx/2xxx.
    QString cfop = textoCapCTe(c.ide, "CFOP");
    if (!c.envio) {
        bool numerico = false;
        const int n = cfop.toInt(&numerico);
        if (numerico && cfop.size() == 4 && n > 4000)
            cfop = QString::number(n - 4000);
    }
    const int tipo = tipoOperacaoCapCTe(c, cfop);
    c.poe("ID_NAT_OPERACAO", tipo != 0 ? QVariant(tipo) : QVariant());
    if (!ok || numero == 0)
        c.erros << QStringLiteral("CT sem número.");
}

void leDestinatarioCapCTe(LeituraCapturaCTe& c)
{
    const QString doc = documentoParteCapCTe(c.dest);
    const PessoaEncontrada p = pessoaCapCTe(c.tr, doc);
    c.idDestinatario = p.id;
    if (p.id == 0)
        c.erros << QStringLiteral("Destinario não encontrado.CNPF/CPF: ") + doc;
    if (c.envio) {
        c.idEmpresa = c.idRemetente;
        return;
    }
    c.idEmpresa = p.id;
    if (p.id != 0 && p.ctEmpresa != QLatin1String("S"))
        c.erros << QStringLiteral("CT-e não pertence a nenhuma das nossas empresas");
    if (p.id == 0)
        c.erros << QStringLiteral("Zodurad não encontradao.CNPF/CPF: ") + doc;
}

void leEmitenteCapCTe(LeituraCapturaCTe& c)
{
    const QString doc = documentoParteCapCTe(c.emitente);
    const PessoaEncontrada p = pessoaCapCTe(c.tr, doc);
    c.poe("ID_TRANSPORTADORA", p.id != 0 ? QVariant(p.id) : QVariant());
    if (p.id == 0)
        c.erros << QStringLiteral("Transportadora não encontrado. CNPJ/CPF: ") + doc;
    if (p.ctTransport != QLatin1String("S"))
        c.erros << QStringLiteral("CNPF/CPF: ") + doc + QStringLiteral(" não esta configurado como Transportadora.");
}

void leIcmsCapCTe(LeituraCapturaCTe& c)
{
    const ElementoXml* icms = NoXmlCaminho(c.imp, QStringLiteral("ICMS"));
    const ElementoXml* grupo = nullptr;
    bool comValores = false;
    for (const auto& [nome, valores] : {std::pair{"ICMS00", true}, std::pair{"ICMS20", true}, std::pair{"ICMS45", false},
                                        std::pair{"ICMS60", false}, std::pair{"ICMS90", true}, std::pair{"ICMSOutraUF", false},
                                        std::pair{"ICMSSN", false}})
        if (const ElementoXml* g = icms ? icms->filho(QString::fromLatin1(nome)) : nullptr) {
            grupo = g;
            comValores = valores;
        }
    if (!grupo) {
        c.poe("CD_CST_ICMS", QVariant());
        c.poe("VL_BC_ICMS", QVariant());
        c.poe("PO_ALIQ_ICMS", QVariant());
        c.poe("VL_ICMS", QVariant());
        return;
    }
    c.poe("CD_CST_ICMS", QStringLiteral("0") + textoCapCTe(grupo, "CST"));
    if (comValores) {
        c.poe("VL_BC_ICMS", c.decimal(grupo, "vBC"));
        c.poe("PO_ALIQ_ICMS", c.decimal(grupo, "pICMS"));
        c.poe("VL_ICMS", c.decimal(grupo, "vICMS"));
    } else {
        for (const char* coluna : {"VL_BC_ICMS", "PO_ALIQ_ICMS", "VL_ICMS"})
            c.poe(coluna, platform::db::dec(Decimal()));
    }
}

void leCargaCapCTe(LeituraCapturaCTe& c)
{
    const ElementoXml* carga = NoXmlCaminho(c.infCTeNorm, QStringLiteral("infCarga"));
    c.poe("VL_PRODUTO", carga ? c.decimal(carga, "vCarga") : QVariant());
    c.poe("DS_NATUREZA_PRODUTO", carga ? QVariant(textoCapCTe(carga, "proPred").left(60)) : QVariant());
}

// The operation of a paper NF: number, series, total, date and the
// counterpart's document (the sender's on a receipt, the recipient's on a
// shipment); 0 when none.
int operacaoNotaPapelCapCTe(LeituraCapturaCTe& c, const DocumentoTransportadoCapCTe& d, const QString& documento)
{
    bool numero = false;
    const int nDoc = d.nDoc.toInt(&numero);
    const std::optional<Decimal> vNF = Decimal::parseSql(d.vNF);
    const QDate dEmi = QDate::fromString(d.dEmi.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!numero || !vNF || !dEmi.isValid() || documento.isEmpty())
        return 0;
    return platform::db::scalarOr<int>(
        c.tr,
        QStringLiteral("select first 1 a.id_nf_comercio from mov_nf_comercio a "
                       "inner join cad_pessoa cd on cd.id_pessoa = a.id_destinatario_remetente "
                       "where a.nr_nota_fiscal = :n and a.ds_serie_nf = :serie and a.vl_total_nf = :vnf "
                       "and cd.no_cnpj_cpf = :doc and a.dt_emissao = :data order by a.id_nf_comercio"),
        {{QStringLiteral("n"), nDoc},
         {QStringLiteral("serie"), d.serie},
         {QStringLiteral("vnf"), platform::db::dec(*vNF)},
         {QStringLiteral("doc"), documento},
         {QStringLiteral("data"), dEmi}},
        0);
}

// Every document the CT-e carried, each found among our operations; one
// not found is a message.
void localizaDocumentosCapCTe(LeituraCapturaCTe& c)
{
    const ElementoXml* parte = c.envio ? c.dest : c.rem;
    const QString documento = documentoParteCapCTe(parte);
    const QString nome = textoCapCTe(parte, "xNome");
    for (const DocumentoTransportadoCapCTe& d : documentosTransportadosCapCTe(c.infCTeNorm, c.rem)) {
        int id = 0;
        if (d.papel) {
            id = operacaoNotaPapelCapCTe(c, d, documento);
            if (id == 0) {
                const QDate dEmi = QDate::fromString(d.dEmi.left(10), QStringLiteral("yyyy-MM-dd"));
                c.erros << (c.envio ? QStringLiteral(" NF  não encontrada. Nr: ") : QStringLiteral(" NF  não encontrada. Nr "))
                                + d.nDoc + QStringLiteral(" Serie: ") + d.serie + QStringLiteral(" Data Emissao: ")
                                + (dEmi.isValid() ? dEmi.toString(QStringLiteral("dd/MM/yyyy")) : d.dEmi)
                                + QStringLiteral(" Valor NF:  ") + d.vNF + QStringLiteral(" Nome: ") + nome
                                + QStringLiteral(" CNPF: ") + documento;
            }
        } else {
            if (c.envio)
                id = platform::db::scalarOr<int>(c.tr,
                                                 QStringLiteral("select first 1 id_nf_comercio from mov_nfe where cd_chave_acesso_nfe = :k "
                                                                "and id_nf_comercio is not null order by id_nfe desc"),
                                                 {{QStringLiteral("k"), QStringLiteral("NFe") + d.chave}}, 0);
            else
                // A captured purchase holds the bare key; one typed in may carry the prefix.
                id = platform::db::scalarOr<int>(c.tr,
                                                 QStringLiteral("select first 1 id_nf_comercio from mov_nf_comercio "
                                                                "where cd_chave_acesso_nfe = :k or cd_chave_acesso_nfe = :kp "
                                                                "order by id_nf_comercio"),
                                                 {{QStringLiteral("k"), d.chave}, {QStringLiteral("kp"), QStringLiteral("NFe") + d.chave}}, 0);
            if (id == 0)
                c.erros << QStringLiteral(" NFe não encontrada. Chave: ") + d.chave + QStringLiteral(" Nome: ") + nome
                                + QStringLiteral(" CNPF: ") + documento
                        << QStringLiteral(" NFe ") + d.chave + QStringLiteral(" não encontrado. Remente: ") + textoCapCTe(c.rem, "xNome");
        }
        if (id != 0 && !c.operacoes.contains(id))
            c.operacoes << id;
    }
}

QString mensagemChaveRepetidaCapCTe(const QString& chave) { return QStringLiteral("Chave de Acesso já encontrada. Chave: ") + chave; }

// A key recorded already (here or by another workstation meanwhile): the
// file is a copy of a captured CT-e and is filed as read, like a repeated
// NF-e.
struct ChaveJaCapturadaCTe {};

// The row and its links, on the file's unit (the caller commits).
void gravaCapCTe(LeituraCapturaCTe& c)
{
    const int id = int(platform::db::nextKey(c.tr, QStringLiteral("GEN_MOV_C_TRANSPORTE_ID")));
    Params p = c.colunas;
    p.emplace_back(QStringLiteral("ID_C_TRANSPORTE"), id);
    p.emplace_back(QStringLiteral("NO_CHV_CTE"), c.chave);
    p.emplace_back(QStringLiteral("ID_REMETENTE"), c.idRemetente != 0 ? QVariant(c.idRemetente) : QVariant());
    p.emplace_back(QStringLiteral("ID_DESTINATARIO"), c.idDestinatario != 0 ? QVariant(c.idDestinatario) : QVariant());
    p.emplace_back(QStringLiteral("ID_EMPRESA"), c.idEmpresa != 0 ? QVariant(c.idEmpresa) : QVariant());
    p.emplace_back(QStringLiteral("ID_TP_FRETE"), c.envio ? 1 : 2);
    p.emplace_back(QStringLiteral("DT_AQUISICAO_PRESTACAO"), shared::hoje());
    p.emplace_back(QStringLiteral("ST_FRETE_PAGO"), QStringLiteral("N"));
    p.emplace_back(QStringLiteral("ST_REDESPACHO_PAGO"), QStringLiteral("N"));
    const QString observacao = TextoXml(c.imp, QStringLiteral("infAdFisco")).trimmed();
    p.emplace_back(QStringLiteral("TX_OBSERVACAO"), observacao.isEmpty() ? QVariant() : QVariant(observacao));
    QStringList nomes, marcas;
    for (const auto& [nome, valor] : p) {
        nomes << nome;
        marcas << QLatin1Char(':') + nome;
    }
    try {
        platform::db::exec(c.tr,
                           QStringLiteral("insert into mov_c_transporte (") + nomes.join(QStringLiteral(", "))
                               + QStringLiteral(") values (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')'),
                           p);
    } catch (const platform::db::DatabaseError& e) {
        // Another workstation recorded the same CT-e meanwhile.
        if (e.isUniqueViolation() || e.isLockConflict())
            throw ChaveJaCapturadaCTe{};
        throw;
    }
    for (int operacao : c.operacoes)
        platform::db::exec(c.tr, QStringLiteral("update mov_nf_comercio set id_c_transporte = :id where id_nf_comercio = :nf"),
                           {{QStringLiteral("id"), id}, {QStringLiteral("nf"), operacao}});
}

}  // namespace

// ---- public --------------------------------------------------------------------------

QString PastaLeituraCTe(Transaction& tr)
{
    return semSeparadorCapCTe(
        platform::db::scalarOr<QString>(tr, QStringLiteral("select first 1 nm_pasta_cte from tab_parametro"), {}, QString()));
}

bool GravaPastaLeituraCTe(const QString& pasta)
{
    const QString p = semSeparadorCapCTe(pasta);
    if (p.isEmpty())
        return false;
    GravaParametro(1, QStringLiteral("NM_PASTA_CTE"), platform::withTrailingSeparator(p));
    return true;
}

QStringList MensagensResumoCTe(const ResumoCaptura& r)
{
    QStringList m;
    if (r.arquivos == 0)
        m << QStringLiteral("Nenhum arquivo XML foi encontrado na pasta de leitura.");
    if (r.capturados > 0)
        m << QStringLiteral("Foram capturados %1 novos CT-e sem erros.").arg(r.capturados)
          << QStringLiteral("A seguir serão mostrados os CT-e de terceiros incluídos hoje");
    if (r.emErros > 0)
        m << QStringLiteral("Existem %1  XML na pasta Erros que estão aguardando solução.").arg(r.emErros);
    return m;
}

CapturaCTe::CapturaCTe(const QString& pasta) : pasta_(semSeparadorCapCTe(pasta)) {}

ResumoCaptura CapturaCTe::executa(const std::function<void(int, int)>& progresso)
{
    return PercorrePastaCaptura(pasta_, [this](const QString& nome) { return capturaArquivo(nome); }, progresso);
}

ArquivoCapturado CapturaCTe::capturaArquivo(const QString& nome)
{
    ArquivoCapturado a;
    const std::unique_ptr<ElementoXml> raiz = LeArquivoCaptura(QDir(pasta_).filePath(nome), a.erros);
    if (!raiz)
        return a;
    const ElementoXml* cte = raiz->nome == QLatin1String("CTe") ? raiz.get() : raiz->filho(QStringLiteral("CTe"));
    if (!cte || cte->namespaceUri != kNamespaceCapturaCTe) {
        a.erros << QStringLiteral("Xml não correspondente ao Transporte Eletrônico");
        return a;
    }
    const ElementoXml* infProt = NoXmlCaminho(raiz.get(), QStringLiteral("protCTe/infProt"));
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    LeituraCapturaCTe c(tr);
    c.infCte = cte->filho(QStringLiteral("infCte"));
    c.ide = NoXmlCaminho(c.infCte, QStringLiteral("ide"));
    c.emitente = NoXmlCaminho(c.infCte, QStringLiteral("emit"));
    c.rem = NoXmlCaminho(c.infCte, QStringLiteral("rem"));
    c.dest = NoXmlCaminho(c.infCte, QStringLiteral("dest"));
    c.vPrest = NoXmlCaminho(c.infCte, QStringLiteral("vPrest"));
    c.imp = NoXmlCaminho(c.infCte, QStringLiteral("imp"));
    c.infCTeNorm = NoXmlCaminho(c.infCte, QStringLiteral("infCTeNorm"));
    for (const auto& [grupo, no] : {std::pair{"protCTe/infProt", infProt}, std::pair{"infCte", c.infCte}, std::pair{"ide", c.ide},
                                    std::pair{"emit", c.emitente}, std::pair{"rem", c.rem}, std::pair{"dest", c.dest},
                                    std::pair{"vPrest", c.vPrest}, std::pair{"imp", c.imp}})
        if (!no) {
            a.erros << QStringLiteral("Grupo obrigatório ausente no XML: ") + QString::fromLatin1(grupo);
            return a;
        }

    // The key: 44 digits with its check digit, model 57 and the carrier's
    // document.
    c.chave = textoCapCTe(infProt, "chCTe");
    if (!ChaveAcessoValida(c.chave) || c.chave.mid(20, 2) != QLatin1String("57")
        || c.chave.mid(6, 14) != documentoParteCapCTe(c.emitente).rightJustified(14, QLatin1Char('0'))) {
        a.erros << QStringLiteral("Chave de acesso inválida: ") + c.chave;
        return a;
    }
    try {
        if (platform::db::exists(tr, QStringLiteral("select 1 from mov_c_transporte where no_chv_cte = :k"),
                                 {{QStringLiteral("k"), c.chave}})) {
            a.avisos << mensagemChaveRepetidaCapCTe(c.chave);
            return a;
        }
        leRemetenteCapCTe(c);
        localizaDocumentosCapCTe(c);
        leIdentificacaoCapCTe(c);
        const QVariant servico = c.decimal(c.vPrest, "vTPrest");
        c.poe("VL_SERVICO", servico);
        c.poe("VL_LIQ_FRETE", servico);
        leDestinatarioCapCTe(c);
        leEmitenteCapCTe(c);
        leIcmsCapCTe(c);
        leCargaCapCTe(c);
        if (!c.erros.isEmpty()) {
            a.erros << c.erros;
            return a;
        }
        gravaCapCTe(c);
        tr.commit();
        a.capturado = true;
    } catch (const ChaveJaCapturadaCTe&) {
        a.avisos << mensagemChaveRepetidaCapCTe(c.chave);
    } catch (const RecusaCaptura& e) {
        a.erros << c.erros << e.texto;
    } catch (const std::exception& e) {
        a.erros << c.erros << QString::fromUtf8(e.what());
    }
    return a;
}

}  // namespace exchange
