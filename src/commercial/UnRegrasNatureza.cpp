#include "commercial/UnRegrasNatureza.h"
#include "platform/db/Campos.h"
#include "commercial/UnAcessoDados.h"

#include "commercial/UnAvisoNaturezas.h"
#include "commercial/UnValidacoesOperacao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnValidaDocumento.h"
#include "shell/UnRestricoesUsuario.h"

#include <QDir>
#include <QFile>

using platform::ui::refuse;

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Rows;
using platform::ui::Icon;

namespace commercial {

bool TelaNaturezaOperacao::mostraMotivoFinanceiro(const DataSet& ds)
{
    return !ds.fieldByName(QStringLiteral("ID_MOTIVO_FINANC")).isNull();
}
bool TelaNaturezaOperacao::mostraModeloImpressao(const DataSet& ds)
{
    return !ds.fieldByName(QStringLiteral("ID_MODELO_DOC")).isNull();
}

namespace {

TelaNaturezaOperacao* g_telaNaturezaOperacao = nullptr;

TelaNaturezaOperacao& telaNaturezaOperacao()
{
    static TelaNaturezaOperacao semTela;
    return g_telaNaturezaOperacao ? *g_telaNaturezaOperacao : semTela;
}

bool marcado(const DataSet& ds, const char* campo) { return txt(ds, campo) == QLatin1String("S"); }

bool entrada(int mov) { return mov == 1 || mov == 3 || mov == 5; }
bool saida(int mov) { return mov == 2 || mov == 4 || mov == 6; }

// --- operation type ----------------------------------------------------------

void novaNatureza(DataSet& ds)
{
    for (const char* c : {"ST_EXIGIR_LOTE_FABRIC", "ST_ATUALIZAR_LOTE_FABRI", "ST_ATUALIZAR_LOTE_VENDA", "ST_EXIGIR_LOTE_VENDA",
                          "ST_AVISA_PRECO_TAB_CLIENTE", "ST_REMESSA", "ST_EXIGIR_CNPJ_CPF", "ST_EXIGIR_IE_RG", "ST_EXIGIR_FONE",
                          "ST_EXIGIR_EMAIL", "ST_EXIGIR_DT_NASCIMENTO", "ST_EXIGIR_END_ENTREGA", "ST_EXIGIR_END_COBRANCA",
                          "ST_EXIGIR_TRANSPORTADORA", "ST_EXIGIR_TP_PAGTO", "ST_DUPLICAR_SEM_CONFIRMACAO",
                          "ST_IMPRIMIR_APOS_DUPLICAR", "ST_EXPORTAR_TRALVENA"})
        poe(ds, c, QStringLiteral("N"));
}

const char* const kFlagsNaoAposInserir[] = {
    "ST_BAIXA_A_VISTA", "ST_ESTAT_VENDA", "ST_FINANCEIRO", "ST_TRIB_ICMS", "ST_TRIB_IPI", "ST_TRIB_COFINS", "ST_TRIB_CSLL",
    "ST_TRIB_IRPJ", "ST_TRIB_ISS", "ST_TRIB_PIS", "ST_TRIB_IBS_CBS", "ST_NOTA_EMPRESA", "ST_HIST_COMPRA", "ST_COMISSAO",
    "ST_COMISSAO_PAGAR", "ST_ALTERAR_COMISSAO", "ST_ALTERAR_DOCUMENTO", "ST_EXIGIR_ENDERECO", "ST_ATUALIZA_PRODUTO",
    "ST_SERVICO_PRESTADO", "ST_SERVICO_REQUISITADO", "ST_SERVICO_TRANSPORTE", "ST_ALTERAR_IMPOSTOS", "ST_DEVOLUCAO",
    "ST_RETORNO", "ST_IMPRIMIR_DATA_ENT_SAI", "ST_COMPRA", "ST_COMERCIAL", "ST_OPERACIONAL", "ST_BONIFICACAO", "ST_DOACAO",
    "ST_QTDE_VOLUMES", "ST_ATUALIZA_CUSTO", "ST_ATUALIZA_PRECO", "ST_ATUALIZA_MINIMO", "ST_VERIFICA_MINIMO",
    "ST_VERIFICA_ESTOQUE", "ST_SOMAR_ICMS", "ST_CFOP2_ST", "ST_IMPRIMIR_HORA_SAIDA", "ST_ATUALIZA_ATACADO",
    "ST_ESTOQUE_DISPONIVEL", "ST_GERA_COMIS_DOC_ORIGEM", "ST_VERIFICA_FASE", "ST_IMPRIMIR_OBJETO_CONTRATO",
    "ST_IMPRIMIR_VEND", "ST_IMPRIMIR_PL_PAGTO", "ST_IMPRIMIR_FM_PAGTO", "ST_IMPRIMIR_REF_CLI", "ST_IMPRIMIR_NOSSA_REF",
    "ST_COMPOSICAO_DUP", "ST_ATUALIZA_FORNECEDOR", "ST_AVISAR_CANCELA", "ST_IMPRIMIR_VALOR", "ST_VERIFICAR_INTEGRIDADE_DOC",
    "ST_ATUALIZA_ESTOQUE_ARMAZENAGEM", "ST_IMPRIMIR_COMISSAO", "ST_IMPRIMIR_LOCAL", "ST_PERDA",
    "ST_AVISA_CUSTO_DESATUALIZADO", "ST_EXIGIR_CUSTO_ATUALIZADO", "ST_CONTA_PAGAR", "ST_FATURAMENTO", "ST_OS",
    "ST_ADMINISTRATIVO", "ST_RH", "ST_PEDIR_MEDIDAS", "ST_INCLUIR_PERDAS", "ST_EXIGIR_QTDE_MIN", "ST_VENDA_ATACADO",
    "ST_MARCAR_ATIPICA", "ST_CONFIRMAR_ATIPICA", "ST_CONFERENCIA_ENTRADA", "ST_ZERAR_QTDE", "ST_NFE_DENEGADA",
    "ST_SPED_PIS_COFINS", "ST_SPED_FISCAL", "ST_MOSTRAR_DOC_ORIGEM", "ST_EDITAR_SERIE_NUMERO", "ST_NAO_DUPLICAR_PARCELAS",
    "ST_INCLUIR_PERDA_DUPLICA", "ST_APENAS_PCE_DUPLICA", "ST_IMPRIMIR_ESPEC_TECNICAS", "ST_APENAS_PROD_DISP_VENDA",
    "ST_APENAS_PROD_DISP_COMPRA", "ST_EXIGIR_FASE", "ST_GERAR_TAREFA_ESTOQUE_ZERO", "ST_AVISAR_EMBAL_NAO_DEVOL",
    "ST_CONFIG_UNIDANFE", "ST_AVISA_CREDITO_VENCIDO", "ST_EXIGE_CREDITO_VALIDO", "ST_VERIFICA_SEGMENTO_EMPRESA",
    "ST_VERIFICA_SEGMENTO_VENDEDOR", "ST_AVISAR_RESERVA_INSUFIC", "ST_PAGAR_ROYALTIES", "ST_NFSE_SUBSTITUTA",
    "ST_VERIFICA_PRECO_ZERO", "ST_IMPRIMIR_USO_INTERNO", "ST_OPERACAO_ENTRE_EMPRESAS", "ST_BAIXAR_PARC_DT_VENCTO",
    "ST_MOSTRAR_LIMITE_CRED_DISP", "ST_EXIGIR_CRED_SUFICIENTE", "ST_SUBTRAIR_ICMS_PIS_COFINS",
    "ST_SUGERIR_SERVICO_CLIENTE_CALC", "ST_SINCRONIZAR_SISTEMA_AUVO", "ST_INCLUIR_SALDO_PRODUTO",
    "ST_USAR_ID_OPER_COM_EVENTO", "ST_EXIGIR_REGIAO_1", "ST_EXIGIR_REGIAO_2", "ST_AVISAR_OPERACAO_PENDENTE_CLI",
    "ST_ATUALIZAR_PRECO_BASE", "ST_DEDUZIR_ICMS_PRECO_BASE", "ST_DEDUZIR_IPI_PRECO_BASE", "ST_ATUALIZAR_CADASTRO_PJ_RFB",
    "ST_SOMAR_FRETE_FOB_FINANC", "ST_DEDUZIR_ICMS_CUSTO_REAL", "ST_DEDUZIR_IPI_CUSTO_REAL", "ST_INFORMAR_IMPOSTOS_MANUAL",
    "ST_DEVOLUCAO_COMPRA", "ST_DESCONTAR_COMISSAO", "ST_USAR_PROD_SUBSTITUTO_ESTOQUE", "ST_NAO_COPIAR_REF_DOC_ORIGEM",
    "ST_NAO_CRIAR_VINCULO_DO_ORIGEM"};

void depoisInserirNatureza(DataSet& ds)
{
    for (const char* c : {"ST_IMPRIME_NOTA", "ST_CALCULAR_IMPOSTOS", "ST_ATIVA"})
        poe(ds, c, QStringLiteral("S"));
    poe(ds, "CT_FRETE", QStringLiteral("I"));
    poe(ds, "QT_COPIAS", 1);
    poe(ds, "VL_FATOR_ATIPICA", QVariant::fromValue(platform::Decimal(1)));
    poe(ds, "VL_MULTIPLICADOR_PRECO", QVariant::fromValue(platform::Decimal(1)));
    // A line's unit price comes from the product's sale price until the firm
    // picks another price on page 3A: a type without one proposes nothing.
    poe(ds, "ID_TP_PRECO", 6);
    // No class: the class key points at an existing class or is empty.
    poe(ds, "ID_CLASSE_OPERACAO", QVariant());
    poe(ds, "ID_INDIC_INTERMEDIADOR", -449);
    for (const char* c : kFlagsNaoAposInserir)
        poe(ds, c, QStringLiteral("N"));
    telaNaturezaOperacao().mostraDadosGerais();
}

// Copies the chosen image, when its file exists, as the type's own and
// answers the copy's path (empty when there is none).
QString copiaImagem(const QString& origem, const QString& pasta, const QString& nome)
{
    const QString destino = QDir(pasta).filePath(nome);
    if (!origem.isEmpty() && QFile::exists(origem)) {
        QDir().mkpath(pasta);
        if (QFileInfo(origem).absoluteFilePath() != QFileInfo(destino).absoluteFilePath()) {
            QFile::remove(destino);
            QFile::copy(origem, destino);
        }
    }
    return QFile::exists(destino) ? destino : QString();
}

void antesGravarNatureza(TDmDezeridi& dm, DataSet& ds)
{
    const int id = inteiro(ds, "ID_NAT_OPERACAO");
    // 1. The internal description is unique.
    if (exists(
            transacaoTelas(),
            QStringLiteral("select 1 from tab_nat_operacao a where a.nm_natureza_interno = :nome and a.id_nat_operacao <> :id"),
            {{"nome", txt(ds, "NM_NATUREZA_INTERNO")}, {"id", id}}))
        refuse(QStringLiteral("Já existe uma Natureza de Operação com mesma Descrição Interna."), Icon::Warning);
    // The internal code is what the operations, the exports and the books
    // show of a type: a second type with a code already taken is saved
    // only when the user says so, as the register opens on no row and the
    // one that holds the code is not in sight.
    const QString codigo = txt(ds, "CD_INTERNO").trimmed();
    const bool codigoDigitado =
        ds.state() == DataSetState::Insert || ds.oldValue(QStringLiteral("CD_INTERNO")).toString().trimmed() != codigo;
    if (codigoDigitado && !codigo.isEmpty()) {
        const auto outra = platform::db::scalar<QString>(
            transacaoTelas(),
            QStringLiteral("select first 1 a.nm_natureza_interno from tab_nat_operacao a where a.cd_interno = :codigo"
                           " and a.id_nat_operacao <> :id order by a.id_nat_operacao"),
            {{"codigo", codigo}, {"id", id}});
        if (outra
            && !platform::ui::askYesNo(QStringLiteral("Já existe uma Natureza de Operação com o Código Interno %1: \"%2\".\r"
                                                      "Deseja gravar outra com o mesmo código?")
                                           .arg(codigo, outra->trimmed()),
                                       platform::ui::No))
            throw platform::SilentAbort{};
    }
    // The class, when given, exists (another workstation may have deleted
    // it since the list was read); the database holds to it as well.
    if (!nulo(ds, "ID_CLASSE_OPERACAO")
        && !exists(transacaoTelas(), QStringLiteral("select 1 from tab_classe_operacao where id_classe_operacao = :classe"),
                   {{"classe", inteiro(ds, "ID_CLASSE_OPERACAO")}}))
        refuse(kClasseOperacaoInexistente, Icon::Warning);
    // 2.
    if (marcado(ds, "ST_TRIB_ICMS") && txt(ds, "ST_EXIGIR_ENDERECO") == QLatin1String("N")) {
        platform::ui::messageBox(QStringLiteral("A opção de exigir endereço de faturamento foi marcada para fazer o cálculo do ICMS"),
                                 Icon::Information);
        poe(ds, "ST_EXIGIR_ENDERECO", QStringLiteral("S"));
    }
    // 3.
    if (!nulo(ds, "ID_MODELO_DOC_FISCAL") && marcado(ds, "ST_CFOP2_ST") && txt(ds, "CD_CFOP2").isEmpty())
        refuse(QStringLiteral("Informe o 2º CFOP na aba Opções para Impressão."), Icon::Warning);
    // 4.
    const QString intermediador = txt(ds, "NO_CNPJ_INTERMEDIADOR");
    if (!intermediador.isEmpty() && !ValidaCNPJAlfanumerico(intermediador))
        refuse(QStringLiteral("O CNPJ do Intermediador não é válido"), Icon::Warning);
    // 5.
    if (marcado(ds, "ST_FINANCEIRO") && !telaNaturezaOperacao().mostraMotivoFinanceiro(ds))
        refuse(QStringLiteral("Informe o Motivo Financeiro"), Icon::Error);
    // The print box counts as the register shows it: ticked only for a type
    // of the firm's own document, where the model can be chosen; another
    // one's document is stored unticked.
    if (!marcado(ds, "ST_NOTA_EMPRESA") && marcado(ds, "ST_IMPRIME_NOTA"))
        poe(ds, "ST_IMPRIME_NOTA", QStringLiteral("N"));
    if (marcado(ds, "ST_IMPRIME_NOTA") && marcado(ds, "ST_NOTA_EMPRESA") && !telaNaturezaOperacao().mostraModeloImpressao(ds))
        refuse(QStringLiteral("Informe o Modelo para Impressão"), Icon::Error);
    // 6. and 7. Special kinds against the stock direction.
    const int mov = inteiro(ds, "ID_TP_MOV_ESTOQUE");
    struct Especial {
        const char* campo;
        const char* nome;
    };
    if (entrada(mov)) {
        for (const Especial& e : {Especial{"ST_ESTAT_VENDA", "Venda"}, Especial{"ST_VENDA_ATACADO", "Venda Atacado"},
                                  Especial{"ST_DEVOLUCAO_COMPRA", "Devolução de Compra"},
                                  Especial{"ST_SERVICO_PRESTADO", "Serviço Prestado"}, Especial{"ST_PERDA", "Perda/Descarte"}})
            if (marcado(ds, e.campo))
                refuse(QStringLiteral("O tipo especial ") + QString::fromUtf8(e.nome)
                           + QStringLiteral(" é permitido apenas para saídas do estoque"),
                       Icon::Error);
    }
    if (saida(mov)) {
        for (const Especial& e : {Especial{"ST_HIST_COMPRA", "Compra"}, Especial{"ST_SOMAR_ICMS", "Importação"},
                                  Especial{"ST_DEVOLUCAO", "Devolução de Venda"},
                                  Especial{"ST_SERVICO_REQUISITADO", "Serviço Requisitado"}})
            if (marcado(ds, e.campo))
                refuse(QStringLiteral("O tipo especial ") + QString::fromUtf8(e.nome)
                           + QStringLiteral(" é permitido apenas para entradas no estoque"),
                       Icon::Error);
    }
    // 8. Storage stock.
    if (marcado(ds, "ST_ATUALIZA_ESTOQUE_ARMAZENAGEM")) {
        if (entrada(mov) && !nulo(ds, "ID_MOTIVO_SAIDA_ARMAZENAGEM") && nulo(ds, "ID_LOCAL_ARMAZENA_SAIDA"))
            refuse(QStringLiteral("Informe o Local da Saída da Armazenagem."), Icon::Warning);
        if (saida(mov) && nulo(ds, "ID_MOTIVO_SAIDA_ARMAZENAGEM"))
            refuse(QStringLiteral("Informe o Motivo do Movimento para saída da Armazenagem."), Icon::Warning);
    }
    // 9.
    if (!nulo(ds, "ID_TP_ENTE_GOVERNAMENTAL") && nulo(ds, "ID_TP_OPERACAO_GOVERNAMENTAL"))
        refuse(QStringLiteral("Quando estiver preenchido o Tipo de Ente Governamental na aba 1B deve preencher também o "
                              "Tipo de Operação Governamental."),
               Icon::Warning);
    // 10. The images of a type not stored yet; the copies stay even when a
    // later check refuses the post.
    if (!pastaImagensNatureza().isEmpty()
        && !exists(transacaoTelas(), QStringLiteral("select 1 from tab_nat_operacao nat where nat.cd_interno = :codigo"),
                   {{"codigo", txt(ds, "CD_INTERNO")}})) {
        const QString pasta = pastaImagensNatureza();
        const QString cab = copiaImagem(dm.gCaminhoCabecalho, pasta, QStringLiteral("Cab%1.JPG").arg(id));
        const QString rod = copiaImagem(dm.gCaminhoRodape, pasta, QStringLiteral("Rod%1.JPG").arg(id));
        telaNaturezaOperacao().mostraImagens(cab, rod);
    }
    // 11. Screens read their lists of operation types when they open: only
    // the ones already open miss the new type; the program needs no restart.
    if (ds.state() == DataSetState::Insert)
        platform::ui::messageBox(QStringLiteral("IMPORTANTE: Antes de usar esta nova Natureza de Operação em uma tela do "
                                                "Quorvel Zodurad que já esteja aberta, feche essa tela e abra novamente "
                                                "para atualizar as suas listas."),
                                 Icon::Warning);
    // 12. CFOPs against the NF-e purpose.
    const int finalidade = inteiro(ds, "ID_FINALIDADE_NFE");
    for (const char* campo : {"CD_CFOP", "CD_CFOP2", "CD_CFOP3", "CD_CFOP4", "CD_CFOP5"}) {
        const QString cfop = txt(ds, campo);
        if (cfop.isEmpty())
            continue;
        const QString inicio = QStringLiteral("A CFOP ") + cfop;
        if (!ValidaTipoFinanceiroCFOP(cfop, 0))
            refuse(inicio + QStringLiteral(" na aba 4 não é válida"), Icon::Error);
        if (finalidade == -292 && !ValidaTipoFinanceiroCFOP(cfop, 34))
            refuse(inicio + QStringLiteral(" na aba 4 não é válida para esta Finalidade de Emissão da NF-e ( Devolução )"),
                   Icon::Error);
        if (finalidade != -292 && finalidade != -265 && ValidaTipoFinanceiroCFOP(cfop, 34))
            refuse(inicio + QStringLiteral(" ( Devolução ) na aba 4 não é válida para esta Finalidade de Emissão da NF-e"),
                   Icon::Error);
    }
    // 13. Accounts of the EFD-Contribuições file.
    if (marcado(ds, "ST_SPED_PIS_COFINS")) {
        if (nulo(ds, "ID_PLANO_CONTA_CONTAB")) {
            telaNaturezaOperacao().mostraContabilidade();
            refuse(QStringLiteral("Informe a Conta contábil para operações a vista para a geração do arquivo EFD Contribuições"),
                   Icon::Warning);
        }
        if (nulo(ds, "ID_PLANO_CONTA_CONTAB_PRAZO")) {
            telaNaturezaOperacao().mostraContabilidade();
            refuse(QStringLiteral("Informe a Conta contábil para operações a prazo para a geração do arquivo EFD Contribuições"),
                   Icon::Warning);
        }
    }
    // 14. SPED registers against the stock movement.
    const int registro = inteiro(ds, "ID_TP_REGISTRO_SPED");
    if (registro == -351 && mov != 1)
        refuse(QStringLiteral("Para gerar o registro K230 do Sped o tipo de movimento do estoque deve ser de Entrada"),
               Icon::Warning);
    if (registro == -352 && mov != 2)
        refuse(QStringLiteral("Para gerar o registro K235 do Sped o tipo de movimento do estoque deve ser de Saída"), Icon::Error);
    if (registro == -353 && mov != 1 && mov != 2)
        refuse(QStringLiteral("Para gerar o registro K280 do Sped o tipo de movimento do estoque deve ser de Entrada ou Saída"),
               Icon::Error);
    // 15. Departments.
    bool algum = false;
    for (const char* c : {"ST_COMPRA", "ST_CONTA_PAGAR", "ST_OS", "ST_OPERACIONAL", "ST_COMERCIAL", "ST_FATURAMENTO",
                          "ST_ADMINISTRATIVO", "ST_RH"})
        algum = algum || marcado(ds, c);
    if (!algum)
        refuse(QStringLiteral("Marque pelo menos uma opção no quadro de Departamentos que podem ter acesso, na aba 1 Dados Gerais"),
               Icon::Error);
    // 16. Field-service integration.
    if (marcado(ds, "ST_SINCRONIZAR_SISTEMA_AUVO") && (nulo(ds, "CD_TIPO_TAREFA_AUVO") || nulo(ds, "CD_USUARIO_CRIA_TAREFA_AUVO")))
        refuse(QStringLiteral("Informe os parâmetros para integração com o Sistema Auvo ou desmarque esta opção"), Icon::Error);
    // 17. Financial motive against the stock direction.
    if (VerificaTipoMovFinancNatureza(id, mov, inteiro(ds, "ID_MOTIVO_FINANC"), txt(ds, "ST_FINANCEIRO"))) {
        telaNaturezaOperacao().mostraFinanceiro();
        throw platform::SilentAbort{};
    }
    // 18. NF-e carry IBS and CBS.
    if (inteiro(ds, "ID_MODELO_DOC_FISCAL") == 55 && !marcado(ds, "ST_TRIB_IBS_CBS")) {
        platform::ui::messageBox(QStringLiteral("A partir de 01/01/2026 as NF-e precisam apresentar as informações do IBS e CBS. "
                                                "Esta opção será marcada automaticamente nesta Natureza de Operação"),
                                 Icon::Warning);
        poe(ds, "ST_TRIB_IBS_CBS", QStringLiteral("S"));
    }
}

void depoisGravarNatureza(DataSet& ds)
{
    const Rows q =
        firstRow(transacaoTelas(),
                 QStringLiteral("select st_compra, st_comercial, st_operacional, id_gr_usuario, st_financeiro,"
                                " st_faturamento, st_os, st_administrativo, st_rh from sis_usuario where id_usuario = :usuario"),
                 {{"usuario", shared::logUser()}});
    // The administrators reach every type whatever its departments.
    bool acesso = !q.eof() && GrupoAlcancaTudo(q["ID_GR_USUARIO"].asInteger());
    if (!q.eof() && !acesso) {
        const std::pair<const char*, const char*> pares[] = {
            {"ST_COMPRA", "ST_COMPRA"},   {"ST_COMERCIAL", "ST_COMERCIAL"},     {"ST_OPERACIONAL", "ST_OPERACIONAL"},
            {"ST_FINANCEIRO", "ST_CONTA_PAGAR"}, {"ST_FATURAMENTO", "ST_FATURAMENTO"}, {"ST_OS", "ST_OS"},
            {"ST_ADMINISTRATIVO", "ST_ADMINISTRATIVO"}, {"ST_RH", "ST_RH"}};
        for (const auto& [usuario, natureza] : pares)
            acesso = acesso || (q[usuario].asString() == QLatin1String("S") && marcado(ds, natureza));
    }
    if (!acesso)
        platform::ui::messageBox(QStringLiteral("IMPORTANTE: o atual usuário logado não pertence a nenhum dos departamentos que têm "
                                                "acesso a esta natureza de operação. Se for necessário, marque os departamentos que "
                                                "terão acesso."),
                                 Icon::Warning);
}

// --- operation kinds and conversions -----------------------------------------

void antesGravarConversao(DataSet& ds)
{
    // A rule the NF-e capture stored for a supplier with a CPF is kept too.
    const QString documento = txt(ds, "NO_CNPJ_CPF").trimmed();
    if (documento.length() == 11 && ValidaCPF(documento))
        return;
    if (documento.length() != 14 || !ValidaCNPJAlfanumerico(documento))
        refuse(QStringLiteral("Número do CNPJ incorreto !"), Icon::Error);
}

}  // namespace

void setTelaNaturezaOperacao(TelaNaturezaOperacao* t) { g_telaNaturezaOperacao = t; }
QString pastaImagensNatureza()
{
    const QString dados = shared::serverIniFolder();
    if (dados.isEmpty())
        return QString();
    const QString nome = QStringLiteral("Imagens");
    const QDir dir(dados);
    const QStringList pastas = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden);
    if (!pastas.contains(nome))
        for (const QString& n : pastas)
            if (n.compare(nome, Qt::CaseInsensitive) == 0)
                return dir.filePath(n);
    return dir.filePath(nome);
}

bool FValidarNatOperacoes(const QString& lista)
{
    QStringList codigos = lista.mid(1).split(QLatin1Char(';'));
    // A final ";" closes the last code; it opens no new one.
    if (codigos.last().isEmpty())
        codigos.removeLast();
    for (const QString& elemento : codigos) {
        const QString codigo = elemento.trimmed();
        if (!exists(transacaoTelas(), QStringLiteral("select 1 from tab_nat_operacao a where a.cd_interno = :codigo"),
                    {{"codigo", codigo}})) {
            platform::ui::messageBox(QStringLiteral("Não foi encontrado o código interno ") + codigo
                                         + QStringLiteral(" na tabela de naturezas de operação."),
                                     Icon::Warning);
            return false;
        }
    }
    return true;
}

void InstalaRegrasNatureza(TDmDezeridi& dm)
{
    TDmDezeridi* m = &dm;
    dm.IBQ_Nat_Operacao.OnNewRecord = novaNatureza;
    dm.IBQ_Nat_Operacao.AfterInsert = depoisInserirNatureza;
    dm.IBQ_Nat_Operacao.BeforePost = [m](DataSet& ds) { antesGravarNatureza(*m, ds); };
    dm.IBQ_Nat_Operacao.AfterPost = [](DataSet& ds) {
        depoisGravarNatureza(ds);
        avisoNaturezas().avisa();
    };
    dm.IBQ_Nat_Operacao.AfterDelete = [](DataSet&) { avisoNaturezas().avisa(); };
    dm.IBQ_Fix_TP_Operacao.BeforePost = [](DataSet& ds) {
        if (txt(ds, "DS_TP_OPERACAO").isEmpty())
            refuse(QStringLiteral("Informe o Tipo de Serviço"), Icon::Error);
    };
    dm.IBQ_Conversao_Natureza.BeforePost = antesGravarConversao;
    dm.IBQ_Converte_Cfop.BeforePost = antesGravarConversao;
}

}  // namespace commercial
