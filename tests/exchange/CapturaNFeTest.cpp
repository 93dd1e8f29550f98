#include "../commercial/Fixtures.h"

#include "exchange/UnCapturaNFe.h"
#include "exchange/UnConversaoImportacao.h"
#include "exchange/UnItensCapturaNFe.h"
#include "exchange/UnSolicitacaoNFe.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnComandos.h"
#include "shared/UnWeb.h"
#include "support/Referencias.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace exchange;

namespace {

const QString kFixturesCaptura = testsupport::caminhoFonte("/tests/exchange/fixtures/nfe/");
const QString kXsdCaptura = testsupport::caminhoFonte("/../shared/xsd/nfe-v4_0/");

QByteArray fixtureCaptura(const char* nome)
{
    QFile f(kFixturesCaptura + QString::fromLatin1(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

// The key of the fixture given another number: the key's number part and
// check digit rewritten, in Id, chNFe and ide.
QByteArray renumera(QByteArray xml, int numero)
{
    const int i = xml.indexOf("Id=\"NFe") + 7;
    const QString antiga = QString::fromLatin1(xml.mid(i, 44));
    QString nova = antiga.left(25) + QString::number(numero).rightJustified(9, QLatin1Char('0')) + antiga.mid(34, 9);
    nova += QString::number(CalcularDigitoChaveAcesso(nova));
    xml.replace(antiga.toLatin1(), nova.toLatin1());
    xml.replace("<nNF>" + QByteArray::number(antiga.mid(25, 9).toInt()) + "</nNF>", "<nNF>" + QByteArray::number(numero) + "</nNF>");
    xml.replace("<cDV>" + antiga.right(1).toLatin1() + "</cDV>", "<cDV>" + nova.right(1).toLatin1() + "</cDV>");
    return xml;
}

QString chaveDe(const QByteArray& xml)
{
    const int i = xml.indexOf("Id=\"NFe") + 7;
    return QString::fromLatin1(xml.mid(i, 44));
}

struct RoteiroCaptura : DecisoesImportacao {
    QList<int> destinatarios;
    int perguntas = 0;
    Resposta<int> naturezaOperacao(const PedidoNatureza&) override
    {
        ++perguntas;
        return Resposta<int>::aborta();
    }
    Resposta<QString> cfop(const PedidoCfop&) override
    {
        ++perguntas;
        return Resposta<QString>::aborta();
    }
    Resposta<int> destinatario(const PedidoDestinatario&) override
    {
        ++perguntas;
        return destinatarios.isEmpty() ? Resposta<int>::aborta() : Resposta<int>::escolha(destinatarios.takeFirst());
    }
    QList<int> produtos;            // registered products chosen, in order
    QList<EscolhaProduto> escolhas;  // other answers, after them
    Resposta<EscolhaProduto> produto(const PedidoProduto&) override
    {
        ++perguntas;
        if (!produtos.isEmpty()) {
            EscolhaProduto e;
            e.idProduto = produtos.takeFirst();
            return Resposta<EscolhaProduto>::escolha(e);
        }
        return escolhas.isEmpty() ? Resposta<EscolhaProduto>::aborta() : Resposta<EscolhaProduto>::escolha(escolhas.takeFirst());
    }
};

// Our company 11222333000181 (SP, billing address), the client of CPF
// 52998224725, the carrier 11333444000100 (not flagged as carrier); the
// operation types of the rules: 851 purchase (no document model), 852 sale
// (model 1, fiscal model 55), 853 import (no model).
class CapturaNFeSuite : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        fixtures::sql({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF, CT_EMPRESA) values (7001, '7001', "
            "'Ferragens Primeira Ltda', '11222333000181', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF) values (7002, '7002', 'Joao da Silva', '52998224725')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF, CT_TRANSPORT) values (7003, '7003', "
            "'Transportes Rapidos', '11333444000100', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA) values (7004, '7004', 'Acme Tools')",
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('SP', 'SÃO PAULO', 2, 1, 35)",
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('PR', 'PARANÁ', 2, 1, 41)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (7101, 'Sao Paulo', 'SP', 3550308)",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA, ST_ENTREGA) values "
            "(7101, 7001, '01001000', 7101, 'Rua A', 'S', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA, ST_ENTREGA) values "
            "(7102, 7002, '01001000', 7101, 'Rua B', 'S', 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, CD_CFOP, ST_ATIVA, "
            "ID_MODELO_DOC) values (851, 1, 'CP', 'Compra', '2102', 'S', null)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, CD_CFOP, ST_ATIVA, "
            "ID_MODELO_DOC, ID_MODELO_DOC_FISCAL) values (852, 2, 'VD', 'Venda', '5102', 'S', 1, 55)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, CD_CFOP, ST_ATIVA) "
            "values (853, 1, 'IM', 'Importacao', '3102', 'S')",
            "insert into TAB_CONVERTE_NATUREZA (ID_CONVERTE_NATUREZA, NO_CNPJ_CPF, DS_NATUREZA, ID_NAT_OPERACAO) values "
            "(7201, '11444777000161', 'VENDA DE MERCADORIA', 851)",
            "insert into TAB_CONVERTE_NATUREZA (ID_CONVERTE_NATUREZA, NO_CNPJ_CPF, DS_NATUREZA, ID_NAT_OPERACAO) values "
            "(7202, '11222333000181', 'VENDA', 852)",
            "insert into TAB_CONVERTE_NATUREZA (ID_CONVERTE_NATUREZA, NO_CNPJ_CPF, DS_NATUREZA, ID_NAT_OPERACAO) values "
            "(7203, '11222333000181', 'IMPORTACAO', 853)",
        });
        fixtures::commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        fixtures::sql({"delete from CAD_CONTATO_PESSOA where ID_PESSOA in (select ID_PESSOA from CAD_PESSOA where NO_CNPJ_CPF = '11444777000161')",
                       "delete from CAD_END_PESSOA where ID_PESSOA in (select ID_PESSOA from CAD_PESSOA where NO_CNPJ_CPF = '11444777000161')",
                       "delete from CAD_PESSOA where NO_CNPJ_CPF = '11444777000161'"});
        fixtures::limpa({"MOV_NFE_CAPTURADA", "MOV_NF_COMERCIO", "CAD_CONTATO_PESSOA where ID_PESSOA < 7000 or ID_PESSOA > 7999",
                         "CAD_END_PESSOA where ID_PESSOA < 7000 or ID_PESSOA > 7999",
                         "CAD_PESSOA where ID_PESSOA > 0 and (ID_PESSOA < 7000 or ID_PESSOA > 7999)"});
        fixtures::commit();
        pasta = testsupport::workFolder(QStringLiteral("captura-nfe"));
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        setPassosCaptura({[this](DocumentoCaptura& d) { documentos << d.idNfComercio; }, {}});
        shared::clearSettingValues();
        opcoes.nomeUsuario = QStringLiteral("ADMIN");
    }
    void TearDown() override
    {
        setPassosCaptura({});
        shared::clearSettingValues();
        DatabaseSuite::TearDown();
    }

    void poe(const QString& nome, const QByteArray& conteudo)
    {
        QFile f(QDir(pasta).filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    ResumoCaptura roda()
    {
        CapturaNFe c(pasta, opcoes, roteiro);
        return c.executa();
    }
    QString mensagens(const char* subpasta, const QString& xml) const
    {
        QFile f(QDir(pasta).filePath(QString::fromLatin1(subpasta) + QLatin1Char('/') + xml.left(xml.size() - 3) + "txt"));
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("<sem arquivo>");
        return QString::fromUtf8(f.readAll()).trimmed();
    }
    bool em(const char* subpasta, const QString& xml) const
    {
        return QFileInfo::exists(QDir(pasta).filePath(QString::fromLatin1(subpasta) + QLatin1Char('/') + xml));
    }
    static QString cabecalho(const char* colunas)
    {
        return fixtures::linhas(QStringLiteral("select %1 from mov_nf_comercio order by id_nf_comercio").arg(QString::fromLatin1(colunas)));
    }

    QString pasta;
    OpcoesCaptura opcoes;
    RoteiroCaptura roteiro;
    QList<int> documentos;
};

TEST_F(CapturaNFeSuite, FixturesValidateAgainstTheSchema)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty()) {
        EXPECT_FALSE(testsupport::referenciaAusente(QStringLiteral("xmllint")).has_value());
        return;
    }
    struct Caso {
        const char* arquivo;
        const char* xsd;
    };
    for (const Caso c : {Caso{"terceiro-autorizada.xml", "procNFe_v4.00.xsd"}, Caso{"propria-204.xml", "procNFe_v4.00.xsd"},
                         Caso{"propria-entrada-exterior.xml", "procNFe_v4.00.xsd"}, Caso{"terceiro-itens.xml", "procNFe_v4.00.xsd"},
                         Caso{"propria-importacao-di.xml", "procNFe_v4.00.xsd"},
                         Caso{"terceiro-sem-protocolo.xml", "nfe_v4.00.xsd"}}) {
        SCOPED_TRACE(c.arquivo);
        ASSERT_TRUE(QFileInfo::exists(kXsdCaptura + QString::fromLatin1(c.xsd)));
        QProcess p;
        p.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("--schema"), kXsdCaptura + QString::fromLatin1(c.xsd),
                          kFixturesCaptura + QString::fromLatin1(c.arquivo)});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
}

TEST_F(CapturaNFeSuite, ASuppliersNFeBecomesTheHeaderAndTheSupplier)
{
    poe(QStringLiteral("terceiro-autorizada.xml"), fixtureCaptura("terceiro-autorizada.xml"));
    const ResumoCaptura r = roda();
    EXPECT_EQ(r.arquivos, 1);
    EXPECT_EQ(r.capturados, 1);
    EXPECT_EQ(documentos.size(), 1);
    EXPECT_TRUE(em("Lidos", QStringLiteral("terceiro-autorizada.xml")));
    EXPECT_FALSE(QFileInfo::exists(QDir(pasta).filePath(QStringLiteral("terceiro-autorizada.xml"))));
    // the carrier is not flagged: a warning beside the file
    EXPECT_EQ(mensagens("Lidos", QStringLiteral("terceiro-autorizada.xml")),
              QStringLiteral("CNPJ/CPF: 11333444000100 não esta configurado como Transportadora."));
    const QString fornecedor = fixtures::le(QStringLiteral("select id_pessoa from cad_pessoa where no_cnpj_cpf = '11444777000161'"));
    ASSERT_FALSE(fornecedor.isEmpty());
    EXPECT_EQ(fixtures::le(QStringLiteral("select ct_fornecedor || tp_pessoa || nm_pesquisa from cad_pessoa where id_pessoa = ") + fornecedor),
              QStringLiteral("SJParafusos PR"));
    EXPECT_EQ(cabecalho("id_empresa, id_destinatario_remetente, id_nat_operacao, id_tp_mov_estoque, id_st_nf, nr_nota_fiscal, "
                        "ds_serie_nf, ds_pedido_cliente, id_transportadora, id_tp_frete, ds_placa_veiculo, ds_uf_placa"),
              QStringLiteral("7001|%1|851|1|1|1234|1|1234|7003|1|ABC1D23|PR").arg(fornecedor));
    EXPECT_EQ(cabecalho("no_volumes, ds_especie, ds_marca, ds_numero, vl_total_peso_liq, vl_total_peso_brut"),
              QStringLiteral("3|CAIXAS DE PAPELAO OND|MARCA FORT|1234567890|12,5|13,75"));
    EXPECT_EQ(cabecalho("vl_produtos, vl_frete, vl_desconto, vl_desc1, tp_desc1, vl_total_nf, vl_financeiro, vl_icms, vl_base_icms"),
              QStringLiteral("400|40|12,5|12,5|V|427,5|427,5|48|400"));
    EXPECT_EQ(cabecalho("cd_chave_acesso_nfe, no_protocolo_nfe, no_cod_numerico_nfe, dt_emissao, hr_impressao, dt_saida_entrada"),
              chaveDe(fixtureCaptura("terceiro-autorizada.xml"))
                  + QStringLiteral("|135250000012345|%1|10/03/2025|10/03/2025 14:30:00|10/03/2025")
                        .arg(chaveDe(fixtureCaptura("terceiro-autorizada.xml")).mid(34, 9)));
    EXPECT_EQ(cabecalho("id_situacao_orcamento, id_modelo_doc, id_modelo_doc_fiscal, tx_obs_nf, tx_msg_fisco, ct_calcular_peso, "
                        "st_manter_frete, st_calc_comissao"),
              QStringLiteral("-7|50|null|Pedido 555|Documento emitido em ambiente de testes|S|S|N"));
    // the supplier's addresses: its one address is billing and delivery
    EXPECT_EQ(cabecalho("iif(id_end_faturamento is null, 0, 1), iif(id_end_entrega is null, 0, 1), sg_estado"), QStringLiteral("1|1|PR"));
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from mov_nfe_capturada")), QStringLiteral("1"));
    EXPECT_EQ(roteiro.perguntas, 0);
}

// The header's rules over variants of the fixtures, one file a case.
TEST_F(CapturaNFeSuite, HeaderColumnsByCase)
{
    const QByteArray terceiro = fixtureCaptura("terceiro-autorizada.xml");
    struct Caso {
        const char* nome;
        QByteArray xml;
        std::optional<QDate> dataFixa;
        const char* colunas;
        const char* esperado;
    };
    auto troca = [](QByteArray x, const char* de, const char* para) { return x.replace(de, para); };
    QByteArray semVol = terceiro;
    semVol.remove(semVol.indexOf("<vol>"), semVol.indexOf("</vol>") + 6 - semVol.indexOf("<vol>"));
    const Caso casos[] = {
        {"modFrete 1", troca(terceiro, "<modFrete>0<", "<modFrete>1<"), {}, "id_tp_frete", "2"},
        {"modFrete 2", troca(terceiro, "<modFrete>0<", "<modFrete>2<"), {}, "id_tp_frete", "3"},
        {"modFrete 3", troca(terceiro, "<modFrete>0<", "<modFrete>3<"), {}, "id_tp_frete", "5"},
        {"modFrete 4", troca(terceiro, "<modFrete>0<", "<modFrete>4<"), {}, "id_tp_frete", "6"},
        {"modFrete 9", troca(terceiro, "<modFrete>0<", "<modFrete>9<"), {}, "id_tp_frete", "4"},
        {"no vol", semVol, {}, "no_volumes, ds_especie, vl_total_peso_liq",
         "1||0"},
        {"qVol not a number", troca(terceiro, "<qVol>3<", "<qVol>2.5<"), {}, "no_volumes", "0"},
        {"vDesc 0", troca(troca(terceiro, "<vDesc>12.50<", "<vDesc>0.00<"), "<vNF>427.50<", "<vNF>440.00<"), {},
         "vl_desconto, vl_desc1, tp_desc1", "0|0|V"},
        {"fixed date", terceiro, QDate(2025, 3, 15), "dt_saida_entrada", "15/03/2025"},
        {"fixed date of the 10th to the 19th", terceiro, QDate(2025, 3, 12), "dt_saida_entrada", "12/03/2025"},
        {"entry date from dhSaiEnt",
         troca(terceiro, "</dhEmi>", "</dhEmi><dhSaiEnt>2025-03-11T08:00:00-03:00</dhSaiEnt>"), {}, "dt_saida_entrada", "11/03/2025"},
        {"layout 2.00: dEmi and dSaiEnt", fixtureCaptura("terceiro-leiaute-200.xml"), {}, "dt_emissao, dt_saida_entrada, hr_impressao",
         "08/03/2025|09/03/2025|08/03/2025"},
        {"no protocol: status 1, key from Id", fixtureCaptura("terceiro-sem-protocolo.xml"), {},
         "id_st_nf, no_protocolo_nfe, no_cod_numerico_nfe, char_length(cd_chave_acesso_nfe), id_tp_frete", "1|||44|2"},
        {"own NF-e 204, type with model: status 1", fixtureCaptura("propria-204.xml"), {},
         "id_st_nf, id_empresa, id_destinatario_remetente, id_modelo_doc_fiscal, id_tp_frete, iif(id_end_entrega is null, 0, 1)",
         "1|7001|7002|55|4|0"},
        {"own NF-e 100, type with model: status 3",
         troca(fixtureCaptura("propria-204.xml"), "<cStat>204<", "<cStat>100<"), {}, "id_st_nf", "3"},
        {"own NF-e, type without model: status 5", fixtureCaptura("propria-entrada-exterior.xml"), {},
         "id_st_nf, id_destinatario_remetente, id_modelo_doc_fiscal", "5|7004|null"},
    };
    roteiro.destinatarios = {7004};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fixtures::limpa({"MOV_NFE_CAPTURADA", "MOV_NF_COMERCIO"});
        fixtures::commit();
        opcoes.dataEntradaFixa = c.dataFixa;
        poe(QStringLiteral("caso.xml"), c.xml);
        const ResumoCaptura r = roda();
        EXPECT_EQ(r.capturados, 1) << mensagens("Erros", QStringLiteral("caso.xml")).toStdString();
        EXPECT_EQ(cabecalho(c.colunas), QString::fromUtf8(c.esperado));
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
    }
    // the foreign recipient of the own entry from abroad, chosen in the
    // picker, is flagged as a manufacturer
    EXPECT_EQ(fixtures::le(QStringLiteral("select ct_fabrica from cad_pessoa where id_pessoa = 7004")), QStringLiteral("S"));
    EXPECT_EQ(roteiro.perguntas, 1);
    fixtures::sql(QStringLiteral("update cad_pessoa set ct_fabrica = null where id_pessoa = 7004"));
    fixtures::commit();
}

// Each refused file goes to "Erros" with its reason; nothing is written.
TEST_F(CapturaNFeSuite, RefusedFilesLeaveNoRow)
{
    const QByteArray terceiro = fixtureCaptura("terceiro-autorizada.xml");
    const QString chave = chaveDe(terceiro);
    QByteArray digitoErrado = terceiro;
    const QString chaveErrada = chave.left(43) + QString::number((chave.right(1).toInt() + 1) % 10);
    digitoErrado.replace(chave.toLatin1(), chaveErrada.toLatin1());
    // a key whose CNPJ is another company's (the digit recomputed)
    QString outra = chave.left(6) + QStringLiteral("11222333000181") + chave.mid(20, 23);
    outra += QString::number(CalcularDigitoChaveAcesso(outra));
    QByteArray outraEmpresa = terceiro;
    outraEmpresa.replace(chave.toLatin1(), outra.toLatin1());
    QByteArray deNinguem = terceiro;
    deNinguem.replace("<CNPJ>11222333000181</CNPJ>", "<CNPJ>11444777000242</CNPJ>");
    // no protocol, and an Id without its "NFe" prefix
    QByteArray semPrefixo = fixtureCaptura("terceiro-sem-protocolo.xml");
    const QString chaveSemPrefixo = chaveDe(semPrefixo);
    semPrefixo.replace("Id=\"NFe", "Id=\"");
    // a file of 1.8 MB nested 262,500 levels deep, and a flat one one element
    // over the cap: refused with their reason, the program still standing
    QByteArray profundo;
    profundo.reserve(262500 * 7);
    profundo += QByteArray("<a>").repeated(262500);
    profundo += QByteArray("</a>").repeated(262500);
    const QByteArray muitos = "<nfeProc>" + QByteArray("<b/>").repeated(kElementosMaximosXml) + "</nfeProc>";
    QByteArray semEmit = terceiro;
    semEmit.remove(semEmit.indexOf("<emit>"), semEmit.indexOf("</emit>") + 7 - semEmit.indexOf("<emit>"));
    struct Caso {
        const char* arquivo;
        QByteArray xml;
        const char* mensagem;  // the start of the message file
    };
    const Caso casos[] = {
        {"000-malformado.xml", "<nfeProc><NFe>", "XML mal formado"},
        {"evento.xml",
         "<procEventoNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><evento versao=\"1.00\"/></procEventoNFe>",
         "Xml não correspondente a NFe"},
        {"cte.xml", "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe><infCte/></CTe></cteProc>",
         "Xml não correspondente a NFe"},
        {"dtd.xml", "<?xml version=\"1.0\"?><!DOCTYPE NFe [<!ENTITY x \"y\">]><NFe>&x;</NFe>", "XML com declaração de tipo"},
        {"sem-emit.xml", semEmit, "Grupo obrigatório ausente no XML: emit"},
        {"digito-errado.xml", digitoErrado, "Chave de acesso inválida: "},
        {"outra-empresa.xml", outraEmpresa, "Chave de acesso inválida: "},
        {"de-ninguem.xml", deNinguem, "NF-e não pertence a nenhuma das nossas empresas."},
        {"id-sem-prefixo.xml", semPrefixo, "Chave de acesso inválida: "},
        {"profundo.xml", profundo, "XML com elementos aninhados em mais de 64 níveis não é aceito"},
        {"muitos.xml", muitos, "XML com mais de 250000 elementos não é aceito"},
    };
    for (const Caso& c : casos)
        poe(QString::fromLatin1(c.arquivo), c.xml);
    {
        QFile grande(QDir(pasta).filePath(QStringLiteral("grande.xml")));
        ASSERT_TRUE(grande.open(QIODevice::WriteOnly));
        ASSERT_TRUE(grande.resize(50LL * 1024 * 1024));
    }
    // the good file is still captured after them
    poe(QStringLiteral("zzz-boa.xml"), terceiro);
    const ResumoCaptura r = roda();
    EXPECT_EQ(r.arquivos, int(std::size(casos)) + 2);
    EXPECT_EQ(r.capturados, 1);
    EXPECT_EQ(r.emErros, int(std::size(casos)) + 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        EXPECT_TRUE(em("Erros", QString::fromLatin1(c.arquivo)));
        EXPECT_TRUE(mensagens("Erros", QString::fromLatin1(c.arquivo)).startsWith(QString::fromUtf8(c.mensagem)))
            << mensagens("Erros", QString::fromLatin1(c.arquivo)).toStdString();
    }
    EXPECT_EQ(mensagens("Erros", QStringLiteral("grande.xml")), QStringLiteral("Arquivo maior que o limite de 10 MB."));
    // the summary tells each refused file of the run with its reason
    const QString resumo = MensagensResumo(r).join(QLatin1Char('\n'));
    EXPECT_TRUE(resumo.contains(QStringLiteral("Existem %1 NF-e na pasta Erros que estão aguardando solução.\n").arg(r.emErros)))
        << resumo.toStdString();
    EXPECT_TRUE(resumo.contains(QStringLiteral("\nde-ninguem.xml: NF-e não pertence a nenhuma das nossas empresas.\n")))
        << resumo.toStdString();
    // the key told whole, as the Id holds it (44 digits, not 41)
    EXPECT_EQ(mensagens("Erros", QStringLiteral("id-sem-prefixo.xml")), QStringLiteral("Chave de acesso inválida: ") + chaveSemPrefixo);
    EXPECT_TRUE(em("Lidos", QStringLiteral("zzz-boa.xml")));
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from mov_nf_comercio")), QStringLiteral("1"));
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from cad_pessoa where no_cnpj_cpf = '11444777000161'")), QStringLiteral("1"));

    // captured again: a duplicate into "Lidos" under a numbered name, nothing written
    poe(QStringLiteral("zzz-boa.xml"), terceiro);
    const ResumoCaptura de_novo = roda();
    EXPECT_EQ(de_novo.capturados, 0);
    EXPECT_TRUE(em("Lidos", QStringLiteral("zzz-boa (2).xml")));
    EXPECT_EQ(mensagens("Lidos", QStringLiteral("zzz-boa (2).xml")), QStringLiteral("Chave de acesso já cadastrada: ") + chave);
    EXPECT_EQ(de_novo.avisosLidos, 2);  // the carrier warning of the first, the duplicate
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from mov_nf_comercio")), QStringLiteral("1"));
}

// Until the items step is there, every classified file is refused whole.
TEST_F(CapturaNFeSuite, WithoutTheItemsStepNothingIsWritten)
{
    setPassosCaptura({});
    poe(QStringLiteral("terceiro.xml"), fixtureCaptura("terceiro-autorizada.xml"));
    const ResumoCaptura r = roda();
    EXPECT_EQ(r.capturados, 0);
    EXPECT_EQ(mensagens("Erros", QStringLiteral("terceiro.xml")),
              QStringLiteral("Itens da NF-e ainda não disponíveis\r\nCNPJ/CPF: 11333444000100 não esta configurado como Transportadora."));
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from mov_nf_comercio")), QStringLiteral("0"));
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from cad_pessoa where no_cnpj_cpf = '11444777000161'")), QStringLiteral("0"));
}

// An abandon in the items undoes the document, the supplier created for it
// included; the next file's operation takes a key of its own.
TEST_F(CapturaNFeSuite, AnAbandonAtTheThirdItemLeavesNoRow)
{
    QList<int> vistos;
    setPassosCaptura({[&vistos](DocumentoCaptura& d) {
                          vistos << d.idNfComercio;
                          if (d.arquivo.startsWith(QLatin1String("a-")))
                              for (int item = 1; item <= 3; ++item)
                                  if (item == 3)
                                      d.erros << MensagemAbortoUsuario(d.opcoes.nomeUsuario);
                      },
                      {}});
    poe(QStringLiteral("a-abandonada.xml"), fixtureCaptura("terceiro-autorizada.xml"));
    poe(QStringLiteral("b-seguinte.xml"), renumera(fixtureCaptura("terceiro-autorizada.xml"), 1235));
    const ResumoCaptura r = roda();
    EXPECT_EQ(r.capturados, 1);
    EXPECT_TRUE(mensagens("Erros", QStringLiteral("a-abandonada.xml")).startsWith(QStringLiteral("Importação abortada pelo Usúario: ADMIN")));
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_NE(vistos[0], vistos[1]);
    EXPECT_EQ(cabecalho("id_nf_comercio, nr_nota_fiscal"), QStringLiteral("%1|1235").arg(vistos[1]));
    // the supplier exists once, created with the second document
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from cad_pessoa where no_cnpj_cpf = '11444777000161'")), QStringLiteral("1"));
}

// A second workstation holding the same key: one operation, the loser's
// copy filed as the duplicate.
TEST_F(CapturaNFeSuite, TwoAttachmentsCapturingOneFileGiveOneOperation)
{
    const QByteArray xml = fixtureCaptura("terceiro-autorizada.xml");
    const QString chave = chaveDe(xml);
    platform::db::Database outra;
    outra.setDatabaseName(databasePath());
    outra.setOptions(shared::mainConnection().IBDezeridi.options());
    outra.connect();
    platform::db::Transaction t2(&outra, platform::db::Transaction::EndAction::Rollback);
    platform::db::exec(t2,
                       QStringLiteral("insert into mov_nf_comercio (id_nf_comercio, id_empresa, id_nat_operacao, id_destinatario_remetente, "
                                      "id_st_nf, id_tp_mov_estoque, dt_emissao, cd_chave_acesso_nfe) values (gen_id(gen_mov_nf_comercio_id, 1), "
                                      "7001, 851, 7001, 1, 1, current_date, :k)"),
                       {{QStringLiteral("k"), QStringLiteral("x")}});
    platform::db::exec(t2,
                       QStringLiteral("insert into mov_nfe_capturada (cd_chave_acesso_nfe, id_nf_comercio) select :k, max(id_nf_comercio) "
                                      "from mov_nf_comercio"),
                       {{QStringLiteral("k"), chave}});
    poe(QStringLiteral("mesma.xml"), xml);
    const ResumoCaptura r = roda();
    t2.commit();
    outra.disconnect();
    EXPECT_EQ(r.capturados, 0);
    EXPECT_EQ(mensagens("Lidos", QStringLiteral("mesma.xml")), QStringLiteral("Chave de acesso já cadastrada: ") + chave);
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from mov_nf_comercio")), QStringLiteral("1"));
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from cad_pessoa where no_cnpj_cpf = '11444777000161'")), QStringLiteral("0"));
}

TEST_F(CapturaNFeSuite, SummaryTexts)
{
    EXPECT_EQ(roda().arquivos, 0);
    EXPECT_EQ(MensagensResumo(ResumoCaptura{}), QStringList{QStringLiteral("Nenhum arquivo XML foi encontrado na pasta de leitura.")});
    ResumoCaptura r;
    r.arquivos = 4;
    r.capturados = 2;
    r.emErros = 1;
    r.avisosLidos = 3;
    EXPECT_EQ(MensagensResumo(r),
              (QStringList{QStringLiteral("Foram capturadas 2 NF-e sem erros.\nAs NF-e emitidas por terceiros ficaram com a situação "
                                          "ABERTO para serem validadas pelo sistema. Para isso, estas NF-e precisam ser calculadas e "
                                          "arquivadas."),
                           QStringLiteral("Existem 1 NF-e na pasta Erros que estão aguardando solução."),
                           QStringLiteral("Existem 3 NF-e na pasta Lidos com avisos de alerta.")}));
    r.capturados = 0;
    r.emErros = 0;
    r.avisosLidos = 0;
    EXPECT_TRUE(MensagensResumo(r).isEmpty());
    EXPECT_EQ(ConverteModalidadeFrete(QString()), 4);
}

// --- whole documents: items, taxes, payables, NF-e record and log --------------

TEST(CapturaItensRegras, NamesSharesNumbersAndPaymentTypes)
{
    const QString c130 = QString(75, QLatin1Char('a')) + QStringLiteral("     ") + QString(50, QLatin1Char('b'));
    const QString c110 = QString(110, QLatin1Char('c'));
    const QString c100 = QString(100, QLatin1Char('d'));
    EXPECT_EQ(NomeProdutoItem(c130), QString(75, QLatin1Char('a')) + QStringLiteral("(vide Espec. Téc.)"));
    EXPECT_EQ(EspecificacaoItem(c130), c130);
    EXPECT_EQ(NomeProdutoItem(c110), c110);
    EXPECT_EQ(EspecificacaoItem(c110), c110);
    EXPECT_EQ(EspecificacaoItem(c100), QString());
    using platform::Decimal;
    struct Parte {
        int total, valor, produtos;
        const char* esperado;
    };
    for (const Parte& c : {Parte{100, 40, 400, "10"}, Parte{300, 8, 400, "6"}, Parte{1, 1, 3, "0.33"}, Parte{100, 40, 0, "0"}})
        EXPECT_EQ(ParteItem(Decimal(c.total), Decimal(c.valor), Decimal(c.produtos)), Decimal::fromSql(QString::fromLatin1(c.esperado)))
            << c.total << "/" << c.produtos;
    struct Numero {
        const char* nNF;
        const char* nDup;
        const char* esperado;
    };
    for (const Numero& c : {Numero{"1234", "001", "1234/1"}, Numero{"123456789", "012", "123456789/"}, Numero{" 55 ", "010", "55/10"}})
        EXPECT_EQ(NumeroParcela(QString::fromLatin1(c.nNF), QString::fromLatin1(c.nDup)), QString::fromLatin1(c.esperado));
    struct Pagto {
        const char* tPag;
        int tipo;
    };
    for (const Pagto& c : {Pagto{"03", -8}, Pagto{"01", -4}, Pagto{"02", -5}, Pagto{"04", 9}, Pagto{"4", 9}, Pagto{"15", 0}, Pagto{"", 0}})
        EXPECT_EQ(TipoPagamentoXml(QString::fromLatin1(c.tPag)), c.tipo) << c.tPag;
}

// The supplier 7005 (CNPJ 11444777000161) with its code "ITEM-A" for
// product 7301; the purchase type 851 makes payables with motive 7401.
class CapturaItensNFe : public CapturaNFeSuite {
protected:
    void SetUp() override
    {
        CapturaNFeSuite::SetUp();
        InstalaPassosCaptura();
        fixtures::limpa({"MOV_FINANCEIRO", "MOV_LOG_CONTROLE", "MOV_NFE", "MOV_NF_COMERCIO_ITEM", "CAD_PRODUTO_CODIGO",
                         "CAD_PRODUTO where ID_PRODUTO between 7300 and 7399", "TAB_MOTIVO_FINANC where ID_MOTIVO_FINANC = 7401"});
        fixtures::sql({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF, CT_FORNECEDOR) values (7005, '7005', "
            "'Distribuidora de Parafusos Ltda', '11444777000161', 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (7301, 'A', 'Arruela', 'UN')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (7302, 'B', 'Parafuso', 'UN')",
            "insert into CAD_PRODUTO_CODIGO (ID_PRODUTO_CODIGO, ID_PRODUTO, ID_PROPRIETARIO, CT_CATEGORIA, CD_PRODUTO) values "
            "(7351, 7301, 7005, 'O', 'ITEM-A')",
            // the same code of another owner does not match
            "insert into CAD_PRODUTO_CODIGO (ID_PRODUTO_CODIGO, ID_PRODUTO, ID_PROPRIETARIO, CT_CATEGORIA, CD_PRODUTO) values "
            "(7352, 7302, 7003, 'O', 'ITEM-B')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, DS_HISTORICO) values "
            "(7401, 'Compras', 1, 1, 'Compra de mercadorias')",
            "update TAB_NAT_OPERACAO set ST_FINANCEIRO = 'S', ID_MOTIVO_FINANC = 7401, ST_SOMAR_ICMS = 'N', ST_CALCULAR_IMPOSTOS = 'N' "
            "where ID_NAT_OPERACAO = 851",
            "insert into TAB_CONVERTE_CFOP (ID_CONVERTE_CFOP, NO_CNPJ_CPF, CD_CFOP, CD_NOSSO_CFOP) values (7501, '11444777000161', '6102', '2102')",
        });
        fixtures::commit();
        opcoes.idUsuario = 7;
    }
    void TearDown() override
    {
        fixtures::limpa({"TAB_CONVERTE_CFOP where ID_CONVERTE_CFOP = 7501"});
        fixtures::commit();
        CapturaNFeSuite::TearDown();
    }
    static QString itens(const char* colunas)
    {
        return fixtures::linhas(QStringLiteral("select %1 from mov_nf_comercio_item order by no_item").arg(QString::fromLatin1(colunas)));
    }
};

TEST_F(CapturaItensNFe, AWholeDocumentWithItemsTaxesPayablesRecordAndLog)
{
    roteiro.produtos = {7302};
    opcoes.incluirProdutoNaoCadastrado = true;
    poe(QStringLiteral("itens.xml"), fixtureCaptura("terceiro-itens.xml"));
    const ResumoCaptura r = roda();
    ASSERT_EQ(r.capturados, 1) << mensagens("Erros", QStringLiteral("itens.xml")).toStdString();
    EXPECT_EQ(roteiro.perguntas, 1);  // the second item's product only
    // products: the supplier's code, then the picker's choice, remembered
    EXPECT_EQ(itens("id_produto, cd_cfop, st_fixar_cfop, qt_produto, vl_unitario, vl_total"),
              QStringLiteral("7301|2102|S|1|100|100 / 7302|2102|S|3|100|300"));
    EXPECT_EQ(fixtures::le(QStringLiteral("select id_produto from cad_produto_codigo where cd_produto = 'ITEM-B' and id_proprietario = 7005")),
              QStringLiteral("7302"));
    // taxes
    EXPECT_EQ(itens("cd_situacao_tributaria, cd_csosn, id_origem_merc, vl_icms, cd_cst_ipi, vl_ipi, cd_cst_pis"),
              QStringLiteral("000|null|0|12|99|0|01 / null|102|0|0|53|0|01"));
    EXPECT_EQ(itens("char_length(nm_produto), char_length(tx_especificacoes)"), QStringLiteral("15|null / 110|110"));
    // adjusted totals: shares 0.25 and 0.75 of freight 40 and discount 8
    EXPECT_EQ(itens("vl_total_ajustado"), QStringLiteral("108 / 324"));
    // IBS/CBS: the first item's whole group, the second's CST and class only
    EXPECT_EQ(fixtures::linhas(QStringLiteral(
                  "select c.id_cst_ibs_cbs, c.vl_bc_ibs_cbs, c.po_aliquota_ibs_uf, c.vl_ibs_uf, c.po_dif_mun, c.vl_dif_mun, "
                  "c.po_red_cbs, c.po_aliq_efetiva_cbs, c.vl_cbs from mov_nf_comercio_ibs_cbs c join mov_nf_comercio_item i on "
                  "i.id_nf_comercio_item = c.id_nf_comercio_item order by i.no_item")),
              QStringLiteral("0|100|0,1|1234,56|10|1|60|0,36|0,36 / 410|null|null|null|null|null|null|null|null"));
    // payables: no cobr, one installment of vNF numbered nNF/A, due on the issue
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select no_documento, vl_documento, dt_vencto, id_tp_mov_financ, id_motivo_financ, "
                                              "id_pessoa, id_empresa, id_tp_pagto, ds_historico from mov_financeiro")),
              QStringLiteral("2000/A|432|10/03/2025|1|7401|7005|7001|0|Compra de mercadorias"));
    // the NF-e record and event 19
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select substring(cd_chave_acesso_nfe from 1 for 3), no_protocolo_nfe, cd_st_nfe, "
                                              "id_forma_emissao_nfe from mov_nfe")),
              QStringLiteral("NFe|135250000012345|100|")
                  + fixtures::le(QStringLiteral("select id_opcao_tabela from tab_opcao_tabela where id_tabela = 41 and cd_opcao_tabela = '1'")));
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select id_log_evento, id_log_usuario, ds_log_observacao from mov_log_controle")),
              QStringLiteral("19|7|Documento: 1 - 2000 Emissão : 10/03/2025 -  Valor: 432,00"));
    EXPECT_TRUE(VerificaLogEvento19(fixtures::le(QStringLiteral("select id_nf_comercio from mov_nf_comercio")).toInt()));
}

// An item's use ("Uso") follows its product's type: resale goods (EFD item
// type 00) come as "R", a product without a type, as the capture creates
// them, or of another type as "C".
TEST_F(CapturaItensNFe, TheItemsUseFollowsTheProductsType)
{
    fixtures::sql({"update or insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO, ID_TIPO_ITEM_EFD, ST_INVENTARIO) values "
                   "(7601, 'MERCADORIA PARA REVENDA', 0, 'S') matching (ID_TP_PRODUTO)",
                   "update or insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO, ID_TIPO_ITEM_EFD, ST_INVENTARIO) values "
                   "(7602, 'MATERIAL DE USO E CONSUMO', 7, 'N') matching (ID_TP_PRODUTO)"});
    const QString revenda = QStringLiteral("7601");
    const QString consumo = QStringLiteral("7602");
    struct Caso {
        const char* nome;
        QString tipo7301, tipo7302;
        const char* usos;
    };
    const Caso casos[] = {
        {"resale goods and no type", revenda, QStringLiteral("null"), "R / C"},
        {"use and consumption and resale goods", consumo, revenda, "C / R"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fixtures::limpa({"MOV_FINANCEIRO", "MOV_LOG_CONTROLE", "MOV_NFE", "MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO"});
        fixtures::sql(QStringLiteral("update CAD_PRODUTO set ID_TP_PRODUTO = %1 where ID_PRODUTO = 7301").arg(c.tipo7301));
        fixtures::sql(QStringLiteral("update CAD_PRODUTO set ID_TP_PRODUTO = %1 where ID_PRODUTO = 7302").arg(c.tipo7302));
        fixtures::commit();
        roteiro.produtos = {7302};
        poe(QStringLiteral("itens.xml"), fixtureCaptura("terceiro-itens.xml"));
        const ResumoCaptura r = roda();
        ASSERT_EQ(r.capturados, 1) << mensagens("Erros", QStringLiteral("itens.xml")).toStdString();
        EXPECT_EQ(itens("id_produto, ct_revendedor"), QStringLiteral("7301|%1 / 7302|%2")
                                                          .arg(QString::fromLatin1(c.usos).left(1), QString::fromLatin1(c.usos).right(1)));
    }
}

TEST_F(CapturaItensNFe, BillingInstallmentsFromDup)
{
    // a type that calculates by itself, which Calcular refuses for an
    // imported NF-e: the summary says so before the clerk meets it
    fixtures::sql({"update TAB_NAT_OPERACAO set ST_CALCULAR_IMPOSTOS = 'S' where ID_NAT_OPERACAO = 851"});
    fixtures::commit();
    poe(QStringLiteral("cobranca.xml"), fixtureCaptura("terceiro-autorizada.xml").replace("PAR-02", "ITEM-A").replace("PAR-01", "ITEM-A"));
    const ResumoCaptura r = roda();
    ASSERT_EQ(r.capturados, 1) << mensagens("Erros", QStringLiteral("cobranca.xml")).toStdString();
    const QString tipo = fixtures::le(QStringLiteral("select trim(nm_natureza_interno) from tab_nat_operacao where id_nat_operacao = 851"));
    EXPECT_TRUE(MensagensResumo(r).first().endsWith(
        QStringLiteral("precisam ser calculadas e arquivadas.\nUma NF-e importada via XML não é calculada pelo sistema: antes de "
                       "calcular, desmarque \"Calcular automaticamente todos os impostos\" (aba \"2. Regras\" / \"2A. Tributação\") na "
                       "Natureza de Operação ")
        + tipo + QLatin1Char('.')))
        << MensagensResumo(r).first().toStdString();
    // three dup, the second without dVenc: two documents
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select no_documento, vl_documento, dt_vencto from mov_financeiro order by no_documento")),
              QStringLiteral("1234/1|213,75|10/04/2025 / 1234/3|213,75|10/05/2025"));
    // the adjusted totals add up to the document's total
    EXPECT_EQ(fixtures::le(QStringLiteral("select sum(vl_total_ajustado) from mov_nf_comercio_item")), QStringLiteral("427,5"));
}

// A due date that does not read as a date stops the installments with the
// billing walk's message; the document and its log are still written.
TEST_F(CapturaItensNFe, AnUnreadableDueDateIsToldNotSkipped)
{
    poe(QStringLiteral("vencimento.xml"), fixtureCaptura("terceiro-autorizada.xml")
                                              .replace("PAR-02", "ITEM-A")
                                              .replace("PAR-01", "ITEM-A")
                                              .replace("<dVenc>2025-05-10</dVenc>", "<dVenc>10/05/2025</dVenc>"));
    platform::ui::Script::clearShown();
    const ResumoCaptura r = roda();
    ASSERT_EQ(r.capturados, 1) << mensagens("Erros", QStringLiteral("vencimento.xml")).toStdString();
    QStringList textos;
    for (const auto& m : platform::ui::Script::shown())
        textos << m.text;
    EXPECT_TRUE(textos.contains(QStringLiteral("Erro em Mov_Financeiro. Contate o suporte técnico."))) << textos.join(u'|').toStdString();
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select no_documento, dt_vencto from mov_financeiro order by no_documento")),
              QStringLiteral("1234/1|10/04/2025"));
    EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from mov_log_controle where id_log_evento = 19")), QStringLiteral("1"));
}

// Whatever stops a document leaves no row of any table.
TEST_F(CapturaItensNFe, AbortItemErrorAndMissingMotiveLeaveNothing)
{
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QByteArray xml;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"product picker aborted", [] {}, fixtureCaptura("terceiro-itens.xml"), "Importação abortada pelo Usúario: ADMIN"},
        {"orig not a number", [this] { roteiro.produtos = {7301, 7302}; }, fixtureCaptura("terceiro-itens.xml").replace("<orig>0</orig><CSOSN>", "<orig>X</orig><CSOSN>"),
         "Origem da mercadoria inválida no item 2: X"},
        {"no financial motive",
         [this] {
             roteiro.produtos = {7301, 7302};
             fixtures::sql(QStringLiteral("update TAB_NAT_OPERACAO set ID_MOTIVO_FINANC = null where ID_NAT_OPERACAO = 851"));
             fixtures::commit();
         },
         fixtureCaptura("terceiro-itens.xml").replace("ITEM-B", "ITEM-A"), "Não foi informado o motivo financeiro da natureza de operação"},
    };
    // a new supplier for these files: created with them, undone with them
    fixtures::sql({"delete from CAD_PRODUTO_CODIGO where ID_PROPRIETARIO = 7005", "delete from CAD_PESSOA where ID_PESSOA = 7005"});
    fixtures::commit();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.prepara();
        poe(QStringLiteral("caso.xml"), c.xml);
        const ResumoCaptura r = roda();
        EXPECT_EQ(r.capturados, 0);
        EXPECT_TRUE(mensagens("Erros", QStringLiteral("caso.xml")).startsWith(QString::fromUtf8(c.mensagem)))
            << mensagens("Erros", QStringLiteral("caso.xml")).toStdString();
        for (const char* tabela : {"MOV_NF_COMERCIO", "MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO_IBS_CBS", "MOV_FINANCEIRO", "MOV_NFE",
                                   "MOV_LOG_CONTROLE", "MOV_NFE_CAPTURADA", "CAD_PRODUTO_CODIGO where CT_CATEGORIA = 'O' and ID_PROPRIETARIO <> 7003"})
            EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from ") + QString::fromLatin1(tabela)), QStringLiteral("0")) << tabela;
        EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from cad_pessoa where no_cnpj_cpf = '11444777000161'")), QStringLiteral("0"));
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
    }
}

// The import declaration of two items: the header takes the last one's
// texts and dates and the sum of the AFRMM; an item without II has zeros.
TEST_F(CapturaItensNFe, ImportDeclarationOfTwoItems)
{
    struct Caso {
        const char* nome;
        QByteArray xml;
        const char* via;
    };
    fixtures::sql(QStringLiteral("update TAB_NAT_OPERACAO set ST_SOMAR_ICMS = 'S' where ID_NAT_OPERACAO = 853"));
    fixtures::commit();
    const QByteArray xml = fixtureCaptura("propria-importacao-di.xml");
    const Caso casos[] = {{"known transport way", xml, "-278"},
                          {"a transport way the table does not hold", QByteArray(xml).replace("<tpViaTransp>13<", "<tpViaTransp>99<"), "null"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fixtures::limpa({"MOV_NFE_CAPTURADA", "MOV_NF_COMERCIO", "MOV_NF_COMERCIO_ITEM", "MOV_NFE", "MOV_LOG_CONTROLE"});
        fixtures::commit();
        roteiro.destinatarios = {7004};
        poe(QStringLiteral("di.xml"), c.xml);
        const ResumoCaptura r = roda();
        ASSERT_EQ(r.capturados, 1) << mensagens("Erros", QStringLiteral("di.xml")).toStdString();
        EXPECT_EQ(cabecalho("ds_di, dt_di, dt_desembaraco, nm_local_desembaraco, sg_estado_desembaraco, tp_di, vl_afrmm_imp, "
                            "id_via_transp_imp, id_intermedio_imp"),
                  QStringLiteral("2400002222|07/03/2024|07/03/2024|Porto de Santos|SP|0|150|%1|-305").arg(QString::fromLatin1(c.via)));
        EXPECT_EQ(itens("id_produto, vl_afrmm, no_adicao, no_item_adicao, vl_bc_imposto_importacao, vl_despesas_aduaneiras_import, "
                        "vl_imposto_importacao, vl_imposto_op_financeiras, vl_desp_adu"),
                  QStringLiteral("7301|100|1|1|1000|20|100|5|20 / 7302|50|2|1|0|0|0|0|null"));
        // an own NF-e: the products' codes and rates follow it
        EXPECT_EQ(fixtures::linhas(QStringLiteral("select cd_cst_pis_sai, cd_cst_cofins_sai, cd_cst_ipi_ent, cd_cst_pis_ent, po_pis_sai, "
                                                  "po_cofins_sai, id_origem_merc from cad_produto where id_produto = 7301")),
                  QStringLiteral("01|01|49|98|1,65|7,6|0"));
        // a type that adds the taxes to the cost: the first item's ICMS 120
        // and import tax 100 on its 1000, the last item absorbing the rest
        EXPECT_EQ(itens("vl_total_ajustado"), QStringLiteral("1220 / 280"));
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
    }
    fixtures::sql(QStringLiteral("update cad_pessoa set ct_fabrica = null where id_pessoa = 7004"));
    fixtures::commit();
}

// The product picker's answers: a new product, the generic product fixed for
// the issuer or not, a choice remembered only with the run's option.
TEST_F(CapturaItensNFe, ProductsCreatedGenericOrChosen)
{
    // the generic product is the one a new database carries
    fixtures::sql(QStringLiteral("delete from CAD_PRODUTO_CODIGO where ID_PROPRIETARIO = 7005"));
    fixtures::commit();
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select cd_produto, nm_produto, ds_unidade from cad_produto where id_produto = -99")),
              QStringLiteral("-99|PRODUTO GENÉRICO|UN"));
    const QString nome130 = QStringLiteral("PARAFUSO NOVO ") + QString(116, QLatin1Char('X'));
    QByteArray xml = fixtureCaptura("terceiro-itens.xml");
    // the first item with taxed IPI on the supplier's sale, a CEST
    xml.replace("</ICMS><PIS>", "</ICMS><IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>0.00</pIPI><vIPI>0.00</vIPI>"
                                "</IPITrib></IPI><PIS>");
    EscolhaProduto novo;
    novo.nomeNovo = QStringLiteral("ARRUELA LISA M8 NOVA");
    EscolhaProduto generico;
    generico.generico = true;
    roteiro.escolhas = {novo, generico};
    poe(QStringLiteral("a.xml"), xml);
    ResumoCaptura r = roda();
    ASSERT_EQ(r.capturados, 1) << mensagens("Erros", QStringLiteral("a.xml")).toStdString();
    const QString produtoNovo = fixtures::le(QStringLiteral("select id_produto from cad_produto where nm_produto = 'ARRUELA LISA M8 NOVA'"));
    ASSERT_FALSE(produtoNovo.isEmpty());
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select iif(cd_produto = cd_produto_fab, 1, 0), nm_produto_reduzido, ds_unidade, "
                                              "ds_codigo_ipi, cd_cst_ipi_sai, st_disponivel_compra, cd_forma_obtencao from cad_produto "
                                              "where id_produto = ")
                                   + produtoNovo),
              QStringLiteral("1|ARRUELA LISA M8 NOVA|UN|8471.30.12|50|S|T"));
    // the new product's supplier code; the generic item carries the generic product's name
    EXPECT_EQ(fixtures::le(QStringLiteral("select id_produto from cad_produto_codigo where cd_produto = 'ITEM-A' and id_proprietario = 7005")),
              produtoNovo);
    EXPECT_EQ(itens("id_produto, nm_produto"), QStringLiteral("%1|ARRUELA LISA M8 / -99|PRODUTO GENÉRICO").arg(produtoNovo));
    EXPECT_EQ(fixtures::le(QStringLiteral("select coalesce(st_generico_captura_xml, 'N') from cad_pessoa where id_pessoa = 7005")),
              QStringLiteral("N"));

    // fixed for the issuer: asked no more, the item keeps its own name
    generico.fixarGenerico = true;
    roteiro.escolhas = {generico};
    roteiro.perguntas = 0;
    poe(QStringLiteral("b.xml"), renumera(fixtureCaptura("terceiro-itens.xml"), 2001));
    r = roda();
    ASSERT_EQ(r.capturados, 1) << mensagens("Erros", QStringLiteral("b.xml")).toStdString();
    EXPECT_EQ(roteiro.perguntas, 1);
    poe(QStringLiteral("c.xml"), renumera(fixtureCaptura("terceiro-itens.xml"), 2002));
    r = roda();
    ASSERT_EQ(r.capturados, 1) << mensagens("Erros", QStringLiteral("c.xml")).toStdString();
    EXPECT_EQ(roteiro.perguntas, 1);
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select i.id_produto, i.nm_produto from mov_nf_comercio_item i join mov_nf_comercio m on "
                                              "m.id_nf_comercio = i.id_nf_comercio where m.nr_nota_fiscal = 2002 and i.no_item = 2")),
              QStringLiteral("-99|") + NomeProdutoItem(QString::fromUtf8(fixtureCaptura("terceiro-itens.xml").mid(
                                            fixtureCaptura("terceiro-itens.xml").indexOf("<xProd>PARAFUSO") + 7, 110))));
    EXPECT_EQ(NcmComPontos(QStringLiteral("847130")), QStringLiteral("8471.30."));
    EXPECT_EQ(QString(nome130.left(120)).size(), 120);
    fixtures::sql(QStringLiteral("delete from MOV_NF_COMERCIO_ITEM"));
    fixtures::commit();
}

// The payment type of the payables and the motive by the person, and the
// re-captured own NF-e whose key the NF-e register already holds.
TEST_F(CapturaItensNFe, PaymentTypesMotivesAndTheRecordLinked)
{
    fixtures::sql({"insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (7303, 'P-1', 'Martelo', 'UN')",
                   "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, DS_HISTORICO) "
                   "values (7402, 'Vendas', 1, 2, 'Venda')",
                   "update TAB_NAT_OPERACAO set ST_FINANCEIRO = 'S', ID_MOTIVO_FINANC = 7402 where ID_NAT_OPERACAO = 852",
                   "update CAD_PESSOA set ID_MOTIVO_FINANC = 7401 where ID_PESSOA = 7002"});
    fixtures::commit();
    const QByteArray propria = fixtureCaptura("propria-204.xml");
    struct Caso {
        const char* nome;
        QByteArray xml;
        int formaEscolhida;
        const char* esperado;  // id_tp_pagto, id_motivo_financ, id_tp_mov_financ
    };
    const Caso casos[] = {
        {"tPag 15", propria, 0, "0|7402|2"},
        {"tPag 03", QByteArray(propria).replace("<tPag>15<", "<tPag>03<"), 0, "-8|7402|2"},
        {"tPag 04", QByteArray(propria).replace("<tPag>15<", "<tPag>04<"), 0, "9|7402|2"},
        {"the start form's choice", QByteArray(propria).replace("<tPag>15<", "<tPag>03<"), 5, "5|7402|2"},
        // an older layout's tPag straight under pag
        {"tPag 02 without detPag",
         QByteArray(propria).replace("<pag><detPag><tPag>15</tPag><vPag>0.00</vPag></detPag></pag>", "<pag><tPag>02</tPag><vPag>0.00</vPag></pag>"), 0,
         "-5|7402|2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fixtures::limpa({"MOV_FINANCEIRO", "MOV_NFE_CAPTURADA", "MOV_NF_COMERCIO", "MOV_NF_COMERCIO_ITEM", "MOV_NFE", "MOV_LOG_CONTROLE"});
        fixtures::commit();
        opcoes.idFormaPagto = c.formaEscolhida;
        poe(QStringLiteral("p.xml"), c.xml);
        ASSERT_EQ(roda().capturados, 1) << mensagens("Erros", QStringLiteral("p.xml")).toStdString();
        // the person's motive pays, the type's receives: the type's stays
        EXPECT_EQ(fixtures::linhas(QStringLiteral("select id_tp_pagto, id_motivo_financ, id_tp_mov_financ from mov_financeiro")),
                  QString::fromLatin1(c.esperado));
        EXPECT_EQ(fixtures::le(QStringLiteral("select no_documento from mov_financeiro")), QStringLiteral("88/A"));
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
    }
    // the key already recorded in the NF-e register with its environment: linked, no second record
    fixtures::limpa({"MOV_FINANCEIRO", "MOV_NFE_CAPTURADA", "MOV_NF_COMERCIO", "MOV_NF_COMERCIO_ITEM", "MOV_NFE", "MOV_LOG_CONTROLE"});
    fixtures::sql(QStringLiteral("insert into MOV_NFE (ID_NFE, CD_CHAVE_ACESSO_NFE, ID_AMBIENTE_NFE) values (7601, 'NFe%1', -262)")
                      .arg(chaveDe(propria)));
    fixtures::commit();
    opcoes.idFormaPagto = 0;
    poe(QStringLiteral("p.xml"), propria);
    ASSERT_EQ(roda().capturados, 1);
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select n.id_nfe, iif(n.id_nf_comercio = m.id_nf_comercio, 1, 0) from mov_nfe n, mov_nf_comercio m")),
              QStringLiteral("7601|1"));
    fixtures::sql({"update CAD_PESSOA set ID_MOTIVO_FINANC = null where ID_PESSOA = 7002",
                   "update TAB_NAT_OPERACAO set ST_FINANCEIRO = null, ID_MOTIVO_FINANC = null where ID_NAT_OPERACAO = 852"});
    fixtures::commit();
}

}  // namespace

// A tree deeper than any the reader builds is still freed in a loop: one
// destructor call per level would overflow the stack here.
TEST(XmlCaptura, ADeepTreeIsFreedWithoutRecursion)
{
    auto raiz = std::make_unique<ElementoXml>();
    ElementoXml* folha = raiz.get();
    for (int i = 0; i < 1000000; ++i) {
        folha->filhos.push_back(std::make_unique<ElementoXml>());
        folha = folha->filhos.back().get();
    }
    folha->texto = QStringLiteral("fim");
    raiz.reset();
    EXPECT_FALSE(raiz);
}
