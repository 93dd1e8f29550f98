#include "exchange/UnCapturaNFe.h"
#include "shared/UnDatas.h"

#include "exchange/UnConversaoImportacao.h"
#include "exchange/UnPessoasImportacao.h"
#include "exchange/UnSolicitacaoNFe.h"
#include "platform/core/SharedFile.h"
#include "platform/db/Error.h"
#include "platform/db/Keys.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using platform::Decimal;
using platform::db::Params;
using platform::db::Transaction;

namespace exchange {

namespace {

const QString kNamespaceCapturaNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

PassosCaptura& passos()
{
    static PassosCaptura p;
    return p;
}

QString texto(const ElementoXml* e, const char* caminho) { return TextoXml(e, QString::fromLatin1(caminho)).trimmed(); }

int inteiroOu(const QString& t, int outro)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : outro;
}

// The date of the first ten characters (yyyy-MM-dd); none when not a date.
std::optional<QDate> dataDe(const QString& t)
{
    const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

QString cortaTexto(const QString& t, int n) { return t.left(n); }

QStringList arquivosXml(const QDir& dir)
{
    QStringList nomes;
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
        if (fi.suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0)
            nomes << fi.fileName();
    return nomes;
}

int contaArquivos(const QString& pasta, const char* extensao)
{
    int n = 0;
    for (const QFileInfo& fi : QDir(pasta).entryInfoList(QDir::Files | QDir::Hidden))
        if (fi.suffix().compare(QLatin1String(extensao), Qt::CaseInsensitive) == 0)
            ++n;
    return n;
}

QString nomeMensagens(const QString& xml) { return xml.left(xml.size() - 3) + QStringLiteral("txt"); }

// ---- readers ---------------------------------------------------------------------

QString documentoParte(const ElementoXml* parte)
{
    const QString cnpj = texto(parte, "CNPJ");
    return !cnpj.isEmpty() ? cnpj : texto(parte, "CPF");
}

bool nossaEmpresa(Transaction& tr, int idPessoa)
{
    return idPessoa > 0
           && platform::db::scalarOr<QString>(tr, QStringLiteral("select ct_empresa from cad_pessoa where id_pessoa = :id"),
                                              {{QStringLiteral("id"), idPessoa}}, QString())
                  == QLatin1String("S");
}

DadosEmitente dadosEmitente(const DocumentoCaptura& d)
{
    DadosEmitente e;
    const ElementoXml* em = d.emitente;
    const ElementoXml* end = em->filho(QStringLiteral("enderEmit"));
    e.cnpj = texto(em, "CNPJ");
    e.cpf = texto(em, "CPF");
    e.xNome = texto(em, "xNome");
    e.xFant = texto(em, "xFant");
    e.ie = texto(em, "IE");
    e.im = texto(em, "IM");
    e.cnae = texto(em, "CNAE");
    e.crt = texto(em, "CRT");
    e.email = texto(em, "email");
    e.xLgr = texto(end, "xLgr");
    e.nro = texto(end, "nro");
    e.xCpl = texto(end, "xCpl");
    e.xBairro = texto(end, "xBairro");
    e.cMun = texto(end, "cMun");
    e.xMun = texto(end, "xMun");
    e.uf = texto(end, "UF");
    e.cep = texto(end, "CEP");
    e.fone = texto(end, "fone");
    e.tpNF = texto(d.ide, "tpNF");
    e.idDest = texto(d.ide, "idDest");
    return e;
}

void leTransporte(DocumentoCaptura& d)
{
    const ElementoXml* transporta = NoXmlCaminho(d.transp, QStringLiteral("transporta"));
    const QString cnpj = texto(transporta, "CNPJ");
    d.idTransportadora = 0;
    if (cnpj.isEmpty())
        return;
    const PessoaEncontrada p = TrazIDPessoa(d.tr, cnpj, &d.avisos);
    d.idTransportadora = p.id;
    if (p.id != 0 && p.ctTransport != QLatin1String("S"))
        d.avisos << QStringLiteral("CNPJ/CPF: ") + cnpj + QStringLiteral(" não esta configurado como Transportadora.");
}

void leInformacoes(DocumentoCaptura& d)
{
    InformacoesXML& x = d.informacoes;
    x.arquivo = d.arquivo;
    x.temDestinatario = d.dest != nullptr;
    x.destinatarioDocumento = documentoParte(d.dest);
    x.destinatarioNome = texto(d.dest, "xNome");
    x.emitenteDocumento = documentoParte(d.emitente);
    x.emitenteNome = texto(d.emitente, "xNome");
    x.serie = texto(d.ide, "serie");
    x.numero = texto(d.ide, "nNF");
    x.dEmi = texto(d.ide, "dEmi");
    x.dhEmi = texto(d.ide, "dhEmi");
}

void leParticipantes(DocumentoCaptura& d, const std::function<void(const QString&, const QString&)>& mostra)
{
    const QString docEmitente = documentoParte(d.emitente);
    d.idEmitente = TrazIDPessoa(d.tr, docEmitente, &d.avisos).id;
    d.idDestinatario = 0;
    int propostoPorNome = 0;
    if (d.dest) {
        const QString docDest = documentoParte(d.dest);
        if (!docDest.isEmpty())
            d.idDestinatario = TrazIDPessoa(d.tr, docDest, &d.avisos).id;
        // A namesake is only proposed in the picker: it never makes the
        // document ours.
        if (d.idDestinatario == 0)
            propostoPorNome = TrazIDPessoaPorNome(d.tr, texto(d.dest, "xNome"), &d.avisos).id;
    }
    if (d.dest && nossaEmpresa(d.tr, d.idDestinatario))
        d.tipo = QStringLiteral("Terceiro");
    else if (nossaEmpresa(d.tr, d.idEmitente))
        d.tipo = QStringLiteral("Próprio");
    else
        throw RecusaCaptura(QStringLiteral("NF-e não pertence a nenhuma das nossas empresas."));
    if (mostra)
        mostra(d.arquivo, d.tipo);

    if (d.tipo == QLatin1String("Terceiro")) {
        if (d.idEmitente == 0)
            d.idEmitente = IncluirPessoa(d.tr, dadosEmitente(d), &d.avisos);
        d.documentoEmitente = platform::db::scalarOr<QString>(
            d.tr, QStringLiteral("select no_cnpj_cpf from cad_pessoa where id_pessoa = :id"), {{QStringLiteral("id"), d.idEmitente}},
            QString());
        d.idEmpresa = d.idDestinatario;
        d.idContraparte = d.idEmitente;
        d.idFornecedor = d.idEmitente;
        return;
    }
    // One of our own NF-e.
    d.idEmpresa = d.idEmitente;
    d.documentoEmitente = texto(d.emitente, "CNPJ");
    d.idFornecedor = d.idEmitente;
    if (!d.dest) {
        d.idContraparte = -1;
        return;
    }
    if (d.idDestinatario == 0) {
        PedidoDestinatario p;
        p.xml = d.informacoes;
        p.nomeXml = texto(d.dest, "xNome");
        p.idProposto = propostoPorNome;
        const Resposta<int> r = d.decisoes.destinatario(p);
        if (!r.escolhida || r.valor == 0)
            throw RecusaCaptura(MensagemAbortoUsuario(d.opcoes.nomeUsuario));
        d.idDestinatario = r.valor;
    }
    d.idContraparte = d.idDestinatario;
    d.idFornecedor = d.idDestinatario;
    if (texto(d.ide, "idDest") == QLatin1String("3") && texto(d.ide, "tpNF") == QLatin1String("0"))
        platform::db::exec(d.tr, QStringLiteral("update cad_pessoa set ct_fabrica = 'S' where id_pessoa = :id"),
                           {{QStringLiteral("id"), d.idContraparte}});
}

void leIdentificacao(DocumentoCaptura& d)
{
    const ElementoXml* det = d.infNFe->filho(QStringLiteral("det"));
    d.cfopPrimeiroItem = texto(NoXmlCaminho(det, QStringLiteral("prod")), "CFOP");
    if (const auto dEmi = dataDe(texto(d.ide, "dEmi"))) {
        d.emissao = *dEmi;
        d.horaEmissao = QDateTime(*dEmi, QTime(0, 0));
    } else {
        const QString dh = texto(d.ide, "dhEmi");
        const auto data = dataDe(dh);
        if (!data)
            throw RecusaCaptura(QStringLiteral("Data de emissão inválida no XML: ") + dh);
        const QTime hora = QTime::fromString(dh.mid(11, 8), QStringLiteral("HH:mm:ss"));
        d.emissao = *data;
        d.horaEmissao = QDateTime(*data, hora.isValid() ? hora : QTime(0, 0));
    }
    PedidoNatureza p;
    p.xml = d.informacoes;
    p.documentoEmitente = d.documentoEmitente;
    p.natureza = TextoXml(d.ide, QStringLiteral("natOp"));
    p.cfopPrimeiroItem = d.cfopPrimeiroItem;
    p.tipo = d.tipo;
    const std::optional<int> tipo = ConverterNaturezaOperacao(d.tr, p, d.decisoes);
    if (!tipo)
        throw RecusaCaptura(MensagemAbortoUsuario(d.opcoes.nomeUsuario));
    d.idNatOperacao = *tipo;
    d.idTpMovEstoque = platform::db::scalarOr<int>(
        d.tr, QStringLiteral("select id_tp_mov_estoque from tab_nat_operacao where id_nat_operacao = :id"),
        {{QStringLiteral("id"), d.idNatOperacao}}, 0);
}

// The entry date of the XML: dSaiEnt/dEmi before layout 3.10, the dates of
// dhSaiEnt/dhEmi from 3.10 on.
QDate dataEntradaXml(const DocumentoCaptura& d)
{
    if (d.versao != QLatin1String("3.10") && d.versao != QLatin1String("4.00")) {
        if (const auto s = dataDe(texto(d.ide, "dSaiEnt")))
            return *s;
        return dataDe(texto(d.ide, "dEmi")).value_or(d.emissao);
    }
    if (const auto s = dataDe(texto(d.ide, "dhSaiEnt")))
        return *s;
    return dataDe(texto(d.ide, "dhEmi")).value_or(d.emissao);
}

void copiaEnderecos(DocumentoCaptura& d)
{
    if (d.idContraparte <= 0)
        return;
    auto endereco = [&d](const char* marca) {
        return platform::db::open(d.tr,
                                  QStringLiteral("select first 1 e.id_end_pessoa, e.id_cidade, c.sg_estado from cad_end_pessoa e "
                                                 "join tab_cidade c on c.id_cidade = e.id_cidade where e.id_pessoa = :p and e.")
                                      + QLatin1String(marca) + QStringLiteral(" = 'S' order by e.id_end_pessoa"),
                                  {{QStringLiteral("p"), d.idContraparte}});
    };
    platform::db::Rows fatura = endereco("st_fatura");
    if (!fatura.eof())
        platform::db::exec(d.tr,
                           QStringLiteral("update mov_nf_comercio set id_end_faturamento = :e, id_cidade = :c, sg_estado = :s "
                                          "where id_nf_comercio = :id"),
                           {{QStringLiteral("e"), fatura[0].value()},
                            {QStringLiteral("c"), fatura[1].value()},
                            {QStringLiteral("s"), fatura[2].value()},
                            {QStringLiteral("id"), d.idNfComercio}});
    platform::db::Rows entrega = endereco("st_entrega");
    if (!entrega.eof())
        platform::db::exec(d.tr,
                           QStringLiteral("update mov_nf_comercio set id_end_entrega = :e, id_cidade_entrega = :c, "
                                          "sg_estado_entrega = :s where id_nf_comercio = :id"),
                           {{QStringLiteral("e"), entrega[0].value()},
                            {QStringLiteral("c"), entrega[1].value()},
                            {QStringLiteral("s"), entrega[2].value()},
                            {QStringLiteral("id"), d.idNfComercio}});
}

// Is the key already an operation's, or claimed by a capture?
bool chaveRegistrada(Transaction& tr, const QString& chave)
{
    return platform::db::exists(tr,
                                QStringLiteral("select 1 from mov_nf_comercio where cd_chave_acesso_nfe = :k or "
                                               "cd_chave_acesso_nfe = :kp"),
                                {{QStringLiteral("k"), chave}, {QStringLiteral("kp"), QStringLiteral("NFe") + chave}})
           || platform::db::exists(tr, QStringLiteral("select 1 from mov_nfe_capturada where cd_chave_acesso_nfe = :k"),
                                   {{QStringLiteral("k"), chave}});
}

void arquivaCaptura(const QString& pasta, const QString& nome, const QStringList& erros, const QStringList& avisos)
{
    const QDir origem(pasta);
    const QDir destino(origem.filePath(erros.isEmpty() ? QStringLiteral("Lidos") : QStringLiteral("Erros")));
    if (QFileInfo(destino.path()).isSymLink())
        return;
    // A name already there keeps its file: the newer one takes the next
    // free numbered name, its message file beside it.
    QString alvo = nome;
    const QString base = nome.left(nome.size() - 4), ext = nome.right(4);
    for (int n = 2; QFileInfo::exists(destino.filePath(alvo)) || QFileInfo::exists(destino.filePath(nomeMensagens(alvo))); ++n)
        alvo = base + QStringLiteral(" (%1)").arg(n) + ext;
    if (!QFile::rename(origem.filePath(nome), destino.filePath(alvo)))
        return;  // taken meanwhile by another workstation
    const QStringList linhas = erros + avisos;
    if (!linhas.isEmpty())
        platform::writeFileNoFollow(destino.filePath(nomeMensagens(alvo)), linhas.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
}

struct ChaveJaCapturada {};

}  // namespace

// ---- public --------------------------------------------------------------------------

void setPassosCaptura(PassosCaptura p) { passos() = std::move(p); }
const PassosCaptura& passosCaptura() { return passos(); }

Decimal ValorXml(const ElementoXml* pai, const QString& tag)
{
    const QString t = TextoXml(pai, tag).trimmed();
    if (t.isEmpty())
        return Decimal();
    const std::optional<Decimal> v = Decimal::parseSql(t);
    if (!v)
        throw RecusaCaptura(QStringLiteral("Valor inválido no XML em ") + tag + QStringLiteral(": ") + t);
    return *v;
}

std::optional<QDate> DataXml(const QString& t) { return dataDe(t.trimmed()); }

int ConverteModalidadeFrete(const QString& modFrete)
{
    const QString m = modFrete.trimmed().isEmpty() ? QStringLiteral("9") : modFrete.trimmed();
    if (m == QLatin1String("0"))
        return 1;
    if (m == QLatin1String("1"))
        return 2;
    if (m == QLatin1String("2"))
        return 3;
    if (m == QLatin1String("3"))
        return 5;
    if (m == QLatin1String("4"))
        return 6;
    return 4;
}

QStringList MensagensResumo(const ResumoCaptura& r)
{
    if (r.arquivos == 0)
        return {QStringLiteral("Nenhum arquivo XML foi encontrado na pasta de leitura.")};
    QStringList m;
    if (r.capturados >= 1)
        m << QStringLiteral("Foram capturadas %1 NF-e sem erros.").arg(r.capturados) + QLatin1Char('\n')
                 + QStringLiteral("As NF-e emitidas por terceiros ficaram com a situação ABERTO para serem validadas pelo "
                                  "sistema. Para isso, estas NF-e precisam ser calculadas e arquivadas.")
                 + (r.naturezasCalculoAutomatico.isEmpty()
                        ? QString()
                        : QStringLiteral("\nUma NF-e importada via XML não é calculada pelo sistema: antes de calcular, desmarque "
                                         "\"Calcular automaticamente todos os impostos\" (aba \"2. Regras\" / \"2A. Tributação\") na "
                                         "Natureza de Operação ")
                              + r.naturezasCalculoAutomatico.join(QStringLiteral(", ")) + QLatin1Char('.'))
                 + (r.naturezasImprimem.isEmpty()
                        ? QString()
                        : QStringLiteral("\nUma NF-e de terceiros é arquivada, não impressa: para que o botão Arquivar apareça depois "
                                         "de calcular, desmarque \"Imprimir Documento\" (aba \"4. Opções para Impressão\") na Natureza de "
                                         "Operação ")
                              + r.naturezasImprimem.join(QStringLiteral(", ")) + QLatin1Char('.'));
    if (r.emErros > 0)
        m << QStringLiteral("Existem %1 NF-e na pasta Erros que estão aguardando solução.").arg(r.emErros)
                 + (r.recusados.isEmpty() ? QString() : QLatin1Char('\n') + r.recusados.join(QLatin1Char('\n')));
    if (r.avisosLidos > 0)
        m << QStringLiteral("Existem %1 NF-e na pasta Lidos com avisos de alerta.").arg(r.avisosLidos);
    return m;
}

QString PastaLeituraNFe(Transaction& tr)
{
    QString p = platform::db::scalarOr<QString>(tr, QStringLiteral("select first 1 nm_pasta_nfe from tab_parametro"), {}, QString())
                    .trimmed();
    while (p.size() > 1 && (p.endsWith(QLatin1Char('\\')) || p.endsWith(QLatin1Char('/'))))
        p.chop(1);
    return p;
}

void GravaPastaLeituraNFe(const QString& pasta)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    platform::db::exec(tr, QStringLiteral("update tab_parametro set nm_pasta_nfe = :p where id_parametro = 1"),
                       {{QStringLiteral("p"), pasta}});
    tr.commit();
}

QString NomeUsuarioCaptura(Transaction& tr, int idUsuario)
{
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select nm_usuario from sis_usuario where id_usuario = :id"),
                                           {{QStringLiteral("id"), idUsuario}}, QString());
}

qint64 LimiteArquivoCaptura()
{
    bool ok = false;
    const qint64 mb = shared::settingValue(QStringLiteral("NFe/limiteXmlMB")).trimmed().toLongLong(&ok);
    return (ok && mb > 0 ? mb : 10) * 1024 * 1024;
}

std::unique_ptr<ElementoXml> LeArquivoCaptura(const QString& caminho, QStringList& erros)
{
    const qint64 limite = LimiteArquivoCaptura();
    if (QFileInfo(caminho).size() > limite) {
        erros << QStringLiteral("Arquivo maior que o limite de %1 MB.").arg(limite / (1024 * 1024));
        return nullptr;
    }
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        erros << QStringLiteral("O arquivo não pôde ser lido: ") + arquivo.errorString();
        return nullptr;
    }
    const QByteArray conteudo = arquivo.read(limite + 1);
    arquivo.close();
    QString erroXml;
    std::unique_ptr<ElementoXml> raiz = LeXml(conteudo, &erroXml);
    if (!raiz)
        erros << erroXml;
    return raiz;
}

ResumoCaptura PercorrePastaCaptura(const QString& pasta, const std::function<ArquivoCapturado(const QString&)>& captura,
                                   const std::function<void(int, int)>& progresso)
{
    ResumoCaptura r;
    QDir dir(pasta);
    dir.mkpath(QStringLiteral("."));
    dir.mkpath(QStringLiteral("Lidos"));
    dir.mkpath(QStringLiteral("Erros"));
    const QStringList nomes = arquivosXml(dir);
    const QDir erros(dir.filePath(QStringLiteral("Erros")));
    for (const QString& nome : nomes) {
        if (progresso)
            progresso(r.arquivos, int(nomes.size()));
        ++r.arquivos;
        // A message file of an earlier attempt whose XML is gone from "Erros".
        if (!QFileInfo::exists(erros.filePath(nome)))
            QFile::remove(erros.filePath(nomeMensagens(nome)));
        const ArquivoCapturado a = captura(nome);
        if (a.capturado)
            ++r.capturados;
        if (!a.erros.isEmpty())
            r.recusados << nome + QStringLiteral(": ") + a.erros.join(QStringLiteral(" "));
        arquivaCaptura(dir.path(), nome, a.erros, a.avisos);
    }
    if (progresso)
        progresso(r.arquivos, int(nomes.size()));
    r.emErros = contaArquivos(dir.filePath(QStringLiteral("Erros")), "xml");
    r.avisosLidos = contaArquivos(dir.filePath(QStringLiteral("Lidos")), "txt");
    return r;
}

void GravaCabecalhoCaptura(DocumentoCaptura& d)
{
    const ElementoXml* t = d.icmsTot;
    const ElementoXml* vol = NoXmlCaminho(d.transp, QStringLiteral("vol"));
    const ElementoXml* veic = NoXmlCaminho(d.transp, QStringLiteral("veicTransp"));
    const ElementoXml* infAdic = d.infNFe->filho(QStringLiteral("infAdic"));

    int status = 1;
    if (d.infProt && d.tipo == QStringLiteral("Próprio")) {
        const int modeloDoc = platform::db::scalarOr<int>(
            d.tr, QStringLiteral("select id_modelo_doc from tab_nat_operacao where id_nat_operacao = :id"),
            {{QStringLiteral("id"), d.idNatOperacao}}, 0);
        status = modeloDoc != 0 ? (texto(d.infProt, "cStat") == QLatin1String("100") ? 3 : 1) : 5;
    }
    const int modeloFiscal = platform::db::scalarOr<int>(
        d.tr, QStringLiteral("select id_modelo_doc_fiscal from tab_nat_operacao where id_nat_operacao = :id"),
        {{QStringLiteral("id"), d.idNatOperacao}}, 0);
    const Decimal vDesc = ValorXml(t, QStringLiteral("vDesc"));
    const Decimal vNF = ValorXml(t, QStringLiteral("vNF"));
    const QString chNFe = texto(d.infProt, "chNFe");
    const QString nNF = texto(d.ide, "nNF");
    const int numero = inteiroOu(nNF, -1);
    const QDate hoje = shared::hoje();

    d.idNfComercio = int(platform::db::nextKey(d.tr, QStringLiteral("GEN_MOV_NF_COMERCIO_ID")));
    auto dec = [](const Decimal& v) { return platform::db::dec(v); };
    Params p{
        {QStringLiteral("ID_NF_COMERCIO"), d.idNfComercio},
        {QStringLiteral("ID_EMPRESA"), d.idEmpresa},
        {QStringLiteral("ID_DESTINATARIO_REMETENTE"), d.idContraparte},
        {QStringLiteral("ID_ST_NF"), status},
        {QStringLiteral("DT_EMISSAO"), d.emissao},
        {QStringLiteral("HR_IMPRESSAO"), d.horaEmissao},
        {QStringLiteral("ID_TP_MOV_ESTOQUE"), d.idTpMovEstoque},
        {QStringLiteral("NR_NOTA_FISCAL"), numero},
        {QStringLiteral("DS_SERIE_NF"), texto(d.ide, "serie")},
        {QStringLiteral("DS_PEDIDO_CLIENTE"), QString::number(numero)},
        {QStringLiteral("ID_TRANSPORTADORA"), d.idTransportadora != 0 ? QVariant(d.idTransportadora) : QVariant()},
        {QStringLiteral("CD_CHAVE_ACESSO_NFE"), d.chave},
        {QStringLiteral("ID_NAT_OPERACAO"), d.idNatOperacao},
        {QStringLiteral("ID_TP_PAGTO"), 0},
        {QStringLiteral("DT_SAIDA_ENTRADA"), d.opcoes.dataEntradaFixa ? *d.opcoes.dataEntradaFixa : dataEntradaXml(d)},
        {QStringLiteral("VL_ICMS"), dec(ValorXml(t, QStringLiteral("vICMS")))},
        {QStringLiteral("VL_BASE_ICMS"), dec(ValorXml(t, QStringLiteral("vBC")))},
        {QStringLiteral("VL_BASE_ICMS_SUBST"), dec(ValorXml(t, QStringLiteral("vBCST")))},
        {QStringLiteral("VL_ICMS_SUBST"), dec(ValorXml(t, QStringLiteral("vST")))},
        {QStringLiteral("VL_FRETE"), dec(ValorXml(t, QStringLiteral("vFrete")))},
        {QStringLiteral("VL_PRODUTOS"), dec(ValorXml(t, QStringLiteral("vProd")))},
        {QStringLiteral("VL_SEGURO"), dec(ValorXml(t, QStringLiteral("vSeg")))},
        {QStringLiteral("VL_IPI"), dec(ValorXml(t, QStringLiteral("vIPI")))},
        {QStringLiteral("VL_OUT_DESPESAS"), dec(ValorXml(t, QStringLiteral("vOutro")))},
        {QStringLiteral("VL_DESCONTO"), dec(vDesc)},
        {QStringLiteral("VL_TOTAL_NF"), dec(vNF)},
        {QStringLiteral("VL_FINANCEIRO"), dec(vNF)},
        {QStringLiteral("VL_IMPOSTO_IMPORTACAO"), dec(ValorXml(t, QStringLiteral("vII")))},
        {QStringLiteral("VL_AFRMM_IMP"), dec(Decimal())},
        {QStringLiteral("VL_PIS"), dec(ValorXml(t, QStringLiteral("vPIS")))},
        {QStringLiteral("VL_COFINS"), dec(ValorXml(t, QStringLiteral("vCOFINS")))},
        {QStringLiteral("VL_SERVICO"), dec(Decimal())},
        {QStringLiteral("VL_PRIMEIRA_PARC"), dec(Decimal())},
        {QStringLiteral("ID_TP_FRETE"), ConverteModalidadeFrete(texto(d.transp, "modFrete"))},
        {QStringLiteral("DS_PLACA_VEICULO"), veic ? QVariant(texto(veic, "placa")) : QVariant()},
        {QStringLiteral("DS_UF_PLACA"), veic ? QVariant(texto(veic, "UF")) : QVariant()},
        {QStringLiteral("NO_VOLUMES"), vol ? inteiroOu(texto(vol, "qVol"), 0) : 1},
        {QStringLiteral("DS_ESPECIE"), cortaTexto(texto(vol, "esp"), 21)},
        {QStringLiteral("DS_MARCA"), cortaTexto(texto(vol, "marca"), 10)},
        {QStringLiteral("DS_NUMERO"), cortaTexto(texto(vol, "nVol"), 10)},
        {QStringLiteral("VL_TOTAL_PESO_LIQ"), dec(vol ? ValorXml(vol, QStringLiteral("pesoL")) : Decimal())},
        {QStringLiteral("VL_TOTAL_PESO_BRUT"), dec(vol ? ValorXml(vol, QStringLiteral("pesoB")) : Decimal())},
        {QStringLiteral("TX_OBS_NF"), TextoXml(infAdic, QStringLiteral("infCpl"))},
        {QStringLiteral("TX_MSG_FISCO"), TextoXml(infAdic, QStringLiteral("infAdFisco"))},
        {QStringLiteral("CT_CALCULAR_PESO"), QStringLiteral("S")},
        {QStringLiteral("NO_COD_NUMERICO_NFE"), chNFe.mid(34, 9)},
        {QStringLiteral("NO_PROTOCOLO_NFE"), cortaTexto(texto(d.infProt, "nProt"), 15)},
        {QStringLiteral("ID_SITUACAO_ORCAMENTO"), -7},
        {QStringLiteral("DT_SITUACAO_ORCAMENTO"), hoje},
        {QStringLiteral("ST_MANTER_FRETE"), QStringLiteral("S")},
        {QStringLiteral("TP_DESC1"), QStringLiteral("V")},
        {QStringLiteral("VL_DESC1"), dec(vDesc > Decimal() ? vDesc : Decimal())},
        {QStringLiteral("ID_MODELO_DOC_FISCAL"), modeloFiscal != 0 ? QVariant(modeloFiscal) : QVariant()},
        {QStringLiteral("ID_MODELO_DOC"), 50},
    };
    for (const char* c : {"ST_INCLUIR_FRETE_PARC", "ST_IMPOSTO_ANTEC", "ST_AGENDAMENTO", "ST_CALC_COMISSAO", "ST_CALC_ESTORNO",
                          "ST_DEVOLVIDO", "ST_EMERGENCIA", "ST_INDICACAO", "ST_OMITIR_COD_FAB", "ST_OMITIR_VL_PRODUTO",
                          "ST_OMITIR_VL_SERVICO", "ST_USAR_SALDO", "ST_VERIFICACAO", "ST_VERIFICAR_INTEGRIDADE_DOC", "CT_GARANTIA",
                          "CT_MOSTRAR_FOTO", "CT_ESPECIFICACOES_TECNICAS", "CT_INTERNET", "CT_CUSTO_MARGEM", "CT_FRETE",
                          "CT_MOSTRAR_COMISSAO"})
        p.emplace_back(QString::fromLatin1(c), QStringLiteral("N"));
    QStringList colunas, marcas;
    for (const auto& [nome, valor] : p) {
        colunas << nome;
        marcas << QLatin1Char(':') + nome;
    }
    platform::db::exec(d.tr,
                       QStringLiteral("insert into mov_nf_comercio (") + colunas.join(QStringLiteral(", ")) + QStringLiteral(") values (")
                           + marcas.join(QStringLiteral(", ")) + QLatin1Char(')'),
                       p);
    // The key claimed: a second workstation capturing the same file meets it
    // here and files its copy as the duplicate.
    try {
        platform::db::exec(d.tr,
                           QStringLiteral("insert into mov_nfe_capturada (cd_chave_acesso_nfe, id_nf_comercio, dt_captura) "
                                          "values (:k, :id, :agora)"),
                           {{QStringLiteral("k"), d.chave}, {QStringLiteral("id"), d.idNfComercio},
                            {QStringLiteral("agora"), shared::agoraEmpresa()}});
    } catch (const platform::db::DatabaseError& e) {
        if (e.isUniqueViolation() || e.isLockConflict())
            throw ChaveJaCapturada{};
        throw;
    }
    copiaEnderecos(d);
}

// ---- the run ----------------------------------------------------------------------

CapturaNFe::CapturaNFe(const QString& pasta, OpcoesCaptura opcoes, DecisoesImportacao& decisoes)
    : pasta_(pasta), opcoes_(std::move(opcoes)), decisoes_(decisoes)
{
    while (pasta_.size() > 1 && (pasta_.endsWith(QLatin1Char('/')) || pasta_.endsWith(QLatin1Char('\\'))))
        pasta_.chop(1);
}

ResumoCaptura CapturaNFe::executa(const std::function<void(const QString&, const QString&)>& mostra)
{
    naturezasCalculoAutomatico_.clear();
    naturezasImprimem_.clear();
    ResumoCaptura r = PercorrePastaCaptura(pasta_, [this, &mostra](const QString& nome) {
        ArquivoCapturado a;
        if (mostra)
            mostra(nome, QString());
        a.capturado = capturaArquivo(nome, a.erros, a.avisos, mostra);
        return a;
    });
    r.naturezasCalculoAutomatico = naturezasCalculoAutomatico_;
    r.naturezasImprimem = naturezasImprimem_;
    return r;
}

bool CapturaNFe::capturaArquivo(const QString& nome, QStringList& erros, QStringList& avisos,
                                const std::function<void(const QString&, const QString&)>& mostra)
{
    const std::unique_ptr<ElementoXml> raiz = LeArquivoCaptura(QDir(pasta_).filePath(nome), erros);
    if (!raiz)
        return false;
    const ElementoXml* nfe = raiz->nome == QLatin1String("NFe") ? raiz.get() : raiz->filho(QStringLiteral("NFe"));
    const ElementoXml* infNFe = nfe ? nfe->filho(QStringLiteral("infNFe")) : raiz->filho(QStringLiteral("infNFe"));
    if (!infNFe || infNFe->namespaceUri != kNamespaceCapturaNFe
        || (raiz->nome != QLatin1String("NFe") && raiz->nome != QLatin1String("nfeProc"))) {
        erros << QStringLiteral("Xml não correspondente a NFe");
        return false;
    }

    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    DocumentoCaptura d(tr, opcoes_, decisoes_);
    d.arquivo = nome;
    d.infNFe = infNFe;
    d.ide = infNFe->filho(QStringLiteral("ide"));
    d.emitente = infNFe->filho(QStringLiteral("emit"));
    d.dest = infNFe->filho(QStringLiteral("dest"));
    d.icmsTot = NoXmlCaminho(infNFe, QStringLiteral("total/ICMSTot"));
    d.transp = infNFe->filho(QStringLiteral("transp"));
    d.infProt = NoXmlCaminho(raiz.get(), QStringLiteral("protNFe/infProt"));
    d.versao = infNFe->atributo(QStringLiteral("versao"));
    for (const auto& [grupo, no] : {std::pair{"ide", d.ide}, std::pair{"emit", d.emitente},
                                    std::pair{"det", infNFe->filho(QStringLiteral("det"))}, std::pair{"total/ICMSTot", d.icmsTot}})
        if (!no) {
            erros << QStringLiteral("Grupo obrigatório ausente no XML: ") + QString::fromLatin1(grupo);
            return false;
        }

    // The key: of the protocol, else of infNFe's Id.
    // An Id without its "NFe" prefix is refused, told whole.
    d.chave = texto(d.infProt, "chNFe");
    bool idSemPrefixo = false;
    if (d.chave.isEmpty()) {
        const QString id = infNFe->atributo(QStringLiteral("Id")).trimmed();
        idSemPrefixo = !id.startsWith(QLatin1String("NFe"));
        d.chave = idSemPrefixo ? id : id.mid(3);
    }
    const QString docEmitente = documentoParte(d.emitente);
    if (idSemPrefixo || !ChaveAcessoValida(d.chave) || d.chave.mid(20, 2) != QLatin1String("55")
        || d.chave.mid(6, 14) != docEmitente.rightJustified(14, QLatin1Char('0'))) {
        erros << QStringLiteral("Chave de acesso inválida: ") + d.chave;
        return false;
    }
    try {
        if (chaveRegistrada(tr, d.chave)) {
            avisos << QStringLiteral("Chave de acesso já cadastrada: ") + d.chave;
            return false;
        }
        leInformacoes(d);
        leTransporte(d);
        leParticipantes(d, mostra);
        leIdentificacao(d);
        GravaCabecalhoCaptura(d);
        const PassosCaptura& passo = passos();
        // Without the item steps (registered at start-up) nothing is written.
        if (!passo.itens)
            throw RecusaCaptura(QStringLiteral("Itens da NF-e ainda não disponíveis"));
        passo.itens(d);
        if (d.erros.isEmpty() && passo.fechamento)
            passo.fechamento(d);
        if (!d.erros.isEmpty()) {
            tr.rollback();
            erros << d.erros;
            avisos << d.avisos;
            return false;
        }
        const platform::db::Rows nat = platform::db::firstRow(
            tr, QStringLiteral("select nm_natureza_interno, st_calcular_impostos, st_imprime_nota from tab_nat_operacao where id_nat_operacao = :n"),
            {{QStringLiteral("n"), d.idNatOperacao}});
        tr.commit();
        if (!nat.eof()) {
            const QString nome = nat[0].asString().trimmed();
            if (nat[1].asString() == QLatin1String("S") && !naturezasCalculoAutomatico_.contains(nome))
                naturezasCalculoAutomatico_ << nome;
            // A supplier's NF-e left open is archived by the operation form's
            // Arquivar, which a type that prints shows as Imprimir.
            if (d.tipo == QLatin1String("Terceiro") && nat[2].asString() == QLatin1String("S")
                && !naturezasImprimem_.contains(nome))
                naturezasImprimem_ << nome;
        }
        avisos << d.avisos;
        return true;
    } catch (const ChaveJaCapturada&) {
        tr.rollback();
        avisos << QStringLiteral("Chave de acesso já cadastrada: ") + d.chave;
        return false;
    } catch (const RecusaCaptura& e) {
        tr.rollback();
        erros << d.erros << e.texto;
        avisos << d.avisos;
        return false;
    } catch (const std::exception& e) {
        if (tr.active())
            tr.rollback();
        erros << d.erros << QString::fromUtf8(e.what());
        avisos << d.avisos;
        return false;
    }
}

}  // namespace exchange
